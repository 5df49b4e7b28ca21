#pragma once

#include "platform/render/texture.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

// One worker thread that decodes pictures in the order they were asked for, so that the first ones (the
// start-up screen's) are ready soonest and only one large picture is being unpacked at a time. Where no
// thread can start (the browser build), each picture decodes as it is asked for.
class DecodeQueue {
public:
    using Job = std::function<std::shared_ptr<const Texture>()>;
    // Told once the job's picture is in its future (on the thread that decoded it).
    using Finished = std::function<void()>;

    DecodeQueue() = default;
    // Finishes the picture being decoded; the ones still waiting answer null.
    ~DecodeQueue();
    DecodeQueue(const DecodeQueue&) = delete;
    DecodeQueue& operator=(const DecodeQueue&) = delete;

    // Queues a decode; the future holds its picture, or null when it failed. finished (when given) runs
    // right after the future is ready: whoever looks at the future then finds the picture, so a sleeping
    // engine it wakes cannot miss it. A job dropped unrun (the queue goes first) tells nobody.
    std::shared_future<std::shared_ptr<const Texture>> Add(Job job, Finished finished = {});

private:
    struct Pending {
        Job job;
        Finished finished;
        std::promise<std::shared_ptr<const Texture>> result;
    };

    void Work();
    // Runs one decode and hands its picture (or null) to the future.
    static void Finish(Pending pending);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> jobs_;
    bool stopping_ = false;
    // No thread could be started: each decode runs inside Add.
    bool inPlace_ = false;
    std::thread worker_;
};

} // namespace platform
