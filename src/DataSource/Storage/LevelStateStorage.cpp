/*
 * Keeps one encoded level on disk through a writer shared by path. Store encodes at once and
 * queues the bytes, while reads wait for the queue first. A write's failure stays with the writer
 * until a later Store or Flush takes it and rethrows it.
 */
#include "DataSource/Storage/LevelStateStorage.h"

#include <exception>

#include "DataSource/Serialization/LevelStateSerializer.h"
#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/log/Log.h"

namespace quorvex {

using platform::File;

LevelStateStorage::LevelStateStorage(std::filesystem::path persistentDataFolder, bool persist, platform::FileWriter& writer)
    : _folder(std::move(persistentDataFolder)), _shouldPersist(persist), _writer(writer) {
    if (!_shouldPersist) return;
    // Nothing of this process writes it now, so what is there is a killed run's half-written image.
    _writer.Wait(LevelPath());
    // A failed deletion is only logged, so a stuck leftover does not prevent the store from being
    // built.
    try {
        File::Delete(_folder / TEMPORARY_FILE_NAME);
    } catch (const platform::IOException& error) {
        platform::Log::Warning("[LevelStateStorage] Could not delete a leftover temporary file: " + error.Message());
    }
}

LevelStateStorage::~LevelStateStorage() {
    Dispose();
    _writer.Wait(LevelPath());
}

platform::FileWriter& LevelStateStorage::SharedWriter() { return platform::FileWriter::Shared(); }

bool LevelStateStorage::Has() {
    if (!_shouldPersist) return false;
    _writer.Wait(LevelPath());
    return File::Exists(LevelPath());
}

void LevelStateStorage::Store(const LevelState& state) {
    // Returning before TakeFailure leaves an unreported failure for Flush.
    if (!_shouldPersist || _isRestartRequested) return;
    // Taken first: what this store reports is an earlier write's failure, never its own.
    auto failure = _writer.TakeFailure(LevelPath());
    _writer.Write(LevelPath(), _folder / TEMPORARY_FILE_NAME, LevelStateSerializer::Serialize(state));
    if (failure) std::rethrow_exception(failure);
}

void LevelStateStorage::Flush() {
    // The wait has to come first, since a write still running has no failure to take yet.
    _writer.Wait(LevelPath());
    if (auto failure = _writer.TakeFailure(LevelPath())) std::rethrow_exception(failure);
}

void LevelStateStorage::Clear() { _writer.Remove(LevelPath(), _folder / TEMPORARY_FILE_NAME); }

LevelState LevelStateStorage::Fetch() {
    // Waits but takes no failure, so an earlier write's error is still reported by the next Store
    // or Flush.
    _writer.Wait(LevelPath());
    return LevelStateSerializer::Deserialize(File::ReadAllBytes(LevelPath(), MAX_FILE_BYTES));
}

}  // namespace quorvex
