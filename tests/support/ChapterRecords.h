#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"

#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/RemoteX/ChapterData.h"
#include "DataSource/IDataSource.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "support/TestProfile.h"

namespace support {

// The remote chapter table in memory: record i has the keys "CHAPTER.i.TITLE" and
// "CHAPTER.i.DESCRIPTION", the background "bg_i" and the rewards a test writes in.
class ChapterRecords final : public quorvex::IDataSource<quorvex::ChapterData> {
public:
    explicit ChapterRecords(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            quorvex::ChapterData record;
            record.chapterName = "Chapter " + std::to_string(i);
            record.metaBgAssetId = "bg_" + std::to_string(i);
            record.titleKey = "CHAPTER." + std::to_string(i) + ".TITLE";
            record.descriptionKey = "CHAPTER." + std::to_string(i) + ".DESCRIPTION";
            rows.push_back(record);
        }
    }
    std::vector<quorvex::ChapterData> rows;

    platform::Subscription SubscribeOnDataChanged(DataChangedHandler) override { return {}; }
    quorvex::ChapterData GetData(const int32_t& key) override { return rows.at(static_cast<size_t>(key)); }
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(rows.size()); }
    bool IsAvailable() override { return true; }
};

// A chapter configuration of `count` chapters "1-1", "1-2", ... with default settings.
inline std::shared_ptr<quorvex::ChapterConfiguration> ConfiguredChapters(int32_t count) {
    auto chapters = std::make_shared<quorvex::ChapterConfiguration>();
    for (int32_t i = 0; i < count; ++i) chapters->chapters.Set(chapters->GetChapterIdFromZeroBasedIndex(i), quorvex::level::ChapterData{});
    return chapters;
}

// A new profile in the real player-state system over a chapter table, so that its playable range
// is the table's (a runtime must be current while it lives).
struct ChapterProfile {
    std::shared_ptr<MemoryProfileStorage> storage = std::make_shared<MemoryProfileStorage>();
    std::shared_ptr<ProfileServices> services = std::make_shared<ProfileServices>();
    std::shared_ptr<ChapterRecords> records;
    std::shared_ptr<quorvex::PlayerStateSystem> system;

    explicit ChapterProfile(int32_t chapterCount) : records(std::make_shared<ChapterRecords>(chapterCount)) {
        system = std::make_shared<quorvex::PlayerStateSystem>(quorvex::PlayerStateSystemDependencies{
            storage, services, services, services, std::make_shared<platform::Broker<quorvex::PlayerStateChangedMessage>>(),
            std::make_shared<platform::Broker<quorvex::AppLifetimeEventMessage>>(), services, records,
            platform::Runtime::Current().persistentDataFolder(), nullptr});
    }
    ~ChapterProfile() { system->Dispose(); }

    std::shared_ptr<quorvex::PlayerStateChapterHandlers> Chapters() const { return {system, &system->Chapters()}; }
    // Live chapter and selection, as a finished chapter and the hub's map leave them.
    void SetChapters(int32_t live, int32_t selected) {
        system->Chapters().Invoke(quorvex::PlayerStateSetChapterRequest{live});
        system->SetCurrentSelectedChapter(selected);
    }
};

}  // namespace support
