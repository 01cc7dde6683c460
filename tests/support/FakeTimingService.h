#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Profiling/ITimingService.h"

namespace support {

// Records the samples started and ended ("Category/Name"); a sample's elapsed time is settable.
// With `journal` set, each start and end is also noted there ("sample Category/Name", "finished
// Category/Name"), in order with the test's other lines.
class FakeTimingService final : public quorvex::ITimingService, public std::enable_shared_from_this<FakeTimingService> {
public:
    std::vector<std::string> started;
    std::vector<std::string> ended;
    double elapsed = 0.25;
    std::vector<std::string>* journal = nullptr;

    std::shared_ptr<quorvex::ITimingSample> Trace(const std::string& category, const std::string& name) override {
        started.push_back(category + "/" + name);
        if (journal) journal->push_back("sample " + category + "/" + name);
        return std::make_shared<Sample>(weak_from_this(), category + "/" + name);
    }
    void Trace(const quorvex::TimingSampleData&) override {}
    void RecordAppInitializeEnd(double) override {}
    void RecordFirstInteractiveFrame() override {}
    void FlushStartupData() override {}

private:
    class Sample final : public quorvex::ITimingSample {
    public:
        Sample(std::weak_ptr<FakeTimingService> owner, std::string name) : _owner(std::move(owner)), _name(std::move(name)) {}
        double GetElapsed() const override {
            auto owner = _owner.lock();
            return owner ? owner->elapsed : 0.0;
        }
        // A sample may end after the service, when a suspended task is torn down with the runtime.
        void Dispose() override {
            if (_done) return;
            _done = true;
            auto owner = _owner.lock();
            if (!owner) return;
            owner->ended.push_back(_name);
            if (owner->journal) owner->journal->push_back("finished " + _name);
        }

    private:
        std::weak_ptr<FakeTimingService> _owner;
        std::string _name;
        bool _done = false;
    };
};

}  // namespace support
