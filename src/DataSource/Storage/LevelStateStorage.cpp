#include "DataSource/Storage/LevelStateStorage.h"

#include "DataSource/Serialization/LevelStateSerializer.h"
#include "platform/io/File.h"

namespace quorvex {

using platform::File;

bool LevelStateStorage::Has() { return _shouldPersist && File::Exists(LevelPath()); }

void LevelStateStorage::Store(const LevelState& state) {
    if (!_shouldPersist || _isRestartRequested) return;
    const auto bytes = LevelStateSerializer::Serialize(state);
    const auto temporary = _folder / TEMPORARY_FILE_NAME;
    File::WriteAllBytes(temporary, bytes);
    File::Move(temporary, LevelPath(), true);
}

void LevelStateStorage::Clear() {
    File::Delete(LevelPath());
    File::Delete(_folder / TEMPORARY_FILE_NAME);
}

LevelState LevelStateStorage::Fetch() { return LevelStateSerializer::Deserialize(File::ReadAllBytes(LevelPath(), MAX_FILE_BYTES)); }

}  // namespace quorvex
