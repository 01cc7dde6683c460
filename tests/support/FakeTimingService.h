#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Profiling/ITimingService.h"

namespace support {

// Records the samples started and ended ("Category/Name"); a sample's elapsed time is settable.
class FakeTimingService final : public quorvex::ITimingService {
public:
    std::vector<std::string> started;
    std::vector<std::string> ended;
    double elapsed = 0.25;

    std::shared_ptr<quorvex::ITimingSample> Trace(const std::string& category, const std::string& name) override {
        started.push_back(category + "/" + name);
        return std::make_shared<Sample>(*this, category + "/" + name);
    }
    void Trace(const quorvex::TimingSampleData&) override {}
    void RecordAppInitializeEnd(double) override {}
    void RecordFirstInteractiveFrame() override {}
    void FlushStartupData() override {}

private:
    class Sample final : public quorvex::ITimingSample {
    public:
        Sample(FakeTimingService& owner, std::string name) : _owner(owner), _name(std::move(name)) {}
        double GetElapsed() const override { return _owner.elapsed; }
        void Dispose() override {
            if (_done) return;
            _done = true;
            _owner.ended.push_back(_name);
        }

    private:
        FakeTimingService& _owner;
        std::string _name;
        bool _done = false;
    };
};

}  // namespace support
