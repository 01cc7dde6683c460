#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "Data/Presentation/ICompleteHandle.h"
#include "Data/RemoteX/ChapterData.h"
#include "DataSource/IDataSource.h"
#include "GameParticles/GameParticleSystemBase.h"
#include "support/CountingHandle.h"
#include "support/FakeAssetBundles.h"
#include "support/FakeDataSource.h"

namespace metafakes {

using platform::Task;

// One shared log, so that a test can read the order of calls across services.
using CallLog = std::shared_ptr<std::vector<std::string>>;

// A fly-to system that emits nothing by itself: the test lets particles die and ends the
// emission, also a cancelled one (which the real system ends normally at its next poll).
class ParticleSystem final : public quorvex::IParticleSystem {
public:
    struct Emission {
        quorvex::ParticleEmissionData data;
        quorvex::ParticleClip clip{};
        platform::TaskCompletionSource<> done;
        platform::CancellationToken token;
    };
    std::vector<std::shared_ptr<Emission>> emissions;
    std::vector<quorvex::ParticleClip> stopped;
    std::vector<platform::Vector3> targets;

    Task<> EmitParticles(quorvex::ParticleEmissionData emissionData, quorvex::ParticleClip clip, quorvex::ParticleClipId,
                         platform::CancellationToken cancellationToken) override {
        auto emission = std::make_shared<Emission>();
        emission->data = std::move(emissionData);
        emission->clip = clip;
        emission->token = cancellationToken;
        emissions.push_back(emission);
        return emission->done.GetTask();
    }
    void Die(size_t count) {
        for (size_t i = 0; i < count; ++i) emissions.back()->data.particleDeathCallback();
    }
    void Finish() { emissions.back()->done.TrySetResult(); }
    void Stop(quorvex::ParticleClip particleClip, const quorvex::ParticleClipId&) override { stopped.push_back(particleClip); }
    void SetLiveTarget(std::function<platform::Vector3()>, quorvex::ParticleClip, const quorvex::ParticleClipId&,
                       platform::Vector3) override {}
    void SetTarget(platform::Vector3 target, quorvex::ParticleClip, const quorvex::ParticleClipId&, platform::Vector3) override {
        targets.push_back(target);
    }
    void AddController(quorvex::ParticleClip, const quorvex::ParticleClipId&) override {}
    void RemoveController(quorvex::ParticleClip, const quorvex::ParticleClipId&) override {}
    bool hasControllers = true;
    bool HasController(quorvex::ParticleClip, const quorvex::ParticleClipId&) const override { return hasControllers; }
    void Dispose() override {}
};

using ChapterTable = fakes::RecordTable<quorvex::ChapterData>;

// `count` chapters (a test may set `length` for another count); chapter n's bundles are "meta_n"
// and "level_n".
inline std::shared_ptr<ChapterTable> MakeChapters(int32_t count = 6) {
    auto chapters = ChapterTable::Blank(count);
    chapters->make = [](const int32_t& key) {
        quorvex::ChapterData chapter;
        chapter.metaBgAssetId = "meta_" + std::to_string(key);
        chapter.quorvexBgAssetId = "level_" + std::to_string(key);
        return chapter;
    };
    return chapters;
}

// Chapter n's hub scene: the bundle "meta_n" holding the prefab "Assets/Export/Chapters/Meta/meta_n.prefab".
inline platform::ObjectRef<platform::AssetBundle> ChapterScene(int chapter) {
    const std::string name = "meta_" + std::to_string(chapter);
    auto text = platform::AssetBundle::Pack(
        name, {{"Assets/Export/Chapters/Meta/" + name + ".prefab", "GameObject",
                nlohmann::ordered_json::parse(R"({"kind": "prefab", "name": ")" + name + R"(", "root": {"name": ")" +
                                              name + R"("}})")}});
    return platform::AssetBundle::LoadFromBytesNow(std::vector<uint8_t>(text.begin(), text.end()));
}

// The hub scenes of `chapters` chapters, on the device and loaded at once; references are counted.
inline std::shared_ptr<fakes::AssetBundles> SceneBundles(int chapters) {
    auto bundles = std::make_shared<fakes::AssetBundles>();
    for (int chapter = 0; chapter < chapters; ++chapter)
        bundles->bundles["meta_" + std::to_string(chapter)] = ChapterScene(chapter);
    return bundles;
}

}  // namespace metafakes
