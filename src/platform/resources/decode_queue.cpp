#include "platform/resources/decode_queue.h"

#include "platform/log.h"

#include <system_error>

namespace platform {

DecodeQueue::~DecodeQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
    for (Pending& pending : jobs_) {
        pending.result.set_value(nullptr);
    }
}

std::shared_future<std::shared_ptr<const Texture>> DecodeQueue::Add(Job job, Finished finished) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(Pending{std::move(job), std::move(finished), {}});
    auto future = jobs_.back().result.get_future().share();
    // The thread starts with the first picture, so an engine that loads none runs none.
    if (!worker_.joinable() && !inPlace_) {
        try {
            worker_ = std::thread([this] { Work(); });
        } catch (const std::system_error& error) {
            // A machine without threads (the browser build) decodes each picture as it is asked for.
            Log::Info(std::string("pictures decode in place: no worker thread (") + error.what() + ")");
            inPlace_ = true;
        }
    }
    if (inPlace_) {
        Pending pending = std::move(jobs_.back());
        jobs_.pop_back();
        Finish(std::move(pending));
        return future;
    }
    wake_.notify_one();
    return future;
}

void DecodeQueue::Finish(Pending pending) {
    std::shared_ptr<const Texture> texture;
    try {
        texture = pending.job();
    } catch (...) {
        // A decoder that throws (out of memory) leaves the picture missing, as a damaged file would.
    }
    pending.result.set_value(std::move(texture));
    // The promise shares the picture with its futures: it goes now (before finished is told), so a picture
    // its holders let go is freed without waiting for this thread to take the next job.
    const Finished finished = std::move(pending.finished);
    pending = {};
    if (finished) {
        finished();
    }
}

void DecodeQueue::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            return;
        }
        Pending pending = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Finish(std::move(pending));
        lock.lock();
    }
}

} // namespace platform
