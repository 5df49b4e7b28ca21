#pragma once

#include <memory>
#include <string>

namespace platform {

// A loaded sound, ready to play; the backend keeps its decoded samples in backendData.
class AudioClip {
public:
    AudioClip(std::string name, double seconds, std::shared_ptr<void> backendData)
        : name_(std::move(name)), seconds_(seconds), backendData_(std::move(backendData)) {}

    const std::string& Name() const { return name_; }
    double Seconds() const { return seconds_; }
    void* BackendData() const { return backendData_.get(); }
    // For a backend that must keep the samples alive while a voice plays them.
    const std::shared_ptr<void>& SharedBackendData() const { return backendData_; }

private:
    std::string name_;
    double seconds_;
    std::shared_ptr<void> backendData_;
};

} // namespace platform
