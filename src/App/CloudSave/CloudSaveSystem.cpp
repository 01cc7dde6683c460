/*
 * Moves save images between memory or disk and one cloud folder, using the account's id as the
 * object name. Each operation first checks the id, then awaits the storage inside a try block and
 * turns exceptions into a result the caller can test. Uploads attach a digest of the bytes as
 * metadata, which the digest query later reads back without fetching the object. Downloads go to a
 * single fixed path shared by all ids, so the file there belongs to the latest successful
 * download.
 */
#include "App/CloudSave/CloudSaveSystem.h"

#include <exception>
#include <system_error>

#include "platform/Exceptions.h"
#include "platform/kits/cloudstorage/ObjectPath.h"
#include "platform/kits/cloudstorage/StorageException.h"
#include "platform/tasks/Waits.h"

#include "Game/AccountLink/CloudSaveRecord.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::StorageErrorCode;
using platform::StorageException;
using platform::Task;

namespace {

// The error_code overload does not throw on a file system error, and a file that is not there
// counts as no error at all, so cleanup can call this without checking first.
void RemoveQuietly(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

// The later members read _settings and _storage, not the parameters, which have been moved from by
// then. This relies on the declaration order in the class: storage and settings before the
// download path and the folder.
CloudSaveSystem::CloudSaveSystem(std::shared_ptr<platform::ICloudStorage> storage, CloudSaveSettings settings,
                                 std::filesystem::path persistentDataFolder)
    : _storage(std::move(storage)),
      _settings(std::move(settings)),
      _downloadFile(persistentDataFolder / _settings.downloadFileName),
      _folder(_storage, _settings.saveFolder) {}

// The slash is refused here because it would turn the id into a path below the save folder: "a/b"
// is two names, not one. The remaining naming rules are left to Validate, whose ArgumentException
// becomes false.
bool CloudSaveSystem::IsValidObjectName(const std::string& id) {
    if (id.empty() || id.find('/') != std::string::npos) return false;
    try {
        platform::ObjectPath::Validate(id);
    } catch (const platform::ArgumentException&) {
        return false;
    }
    return true;
}

Task<bool> CloudSaveSystem::SaveFileToServer(std::string socialId, std::vector<uint8_t> fileData, CancellationToken) {
    // Empty data is turned away before the id is looked at and without an error line.
    if (fileData.empty()) co_return false;
    if (!IsValidObjectName(socialId)) {
        GameLogger::LogError("[CloudSaveSystem] Social ID is required for filename");
        co_return false;
    }
    try {
        GameLogger::LogInformation("[CloudSaveSystem] Starting upload for file: " + socialId);
        // An initializer list inside the await trips g++ 12, so the metadata is built first.
        std::map<std::string, std::string> metadata;
        metadata["app_secret"] = _settings.appSecret;
        // Lets a device tell the copy it last knew from a newer one without downloading it.
        metadata[CloudSaveRecord::DIGEST_METADATA_KEY] = CloudSaveRecord::Digest(fileData);
        // The bytes are moved away here, so the digest had to be taken above.
        co_await _folder.Child(socialId).PutBytesAsync(std::move(fileData), std::move(metadata));
        // The pause sits before the success line, so a caller waits at least this long for a true.
        co_await platform::Delay(TRANSFER_PAUSE_SECONDS);
        GameLogger::LogInformation("[CloudSaveSystem] Upload completed successfully for: " + socialId);
        co_return true;
    } catch (const std::exception& error) {
        GameLogger::LogError("[CloudSaveSystem] Upload failed for: " + socialId +
                             ", Error: " + platform::MessageOf(error));
    }
    co_return false;
}

Task<TimedResult<std::optional<std::string>>> CloudSaveSystem::GetSaveDigest(std::string socialId, CancellationToken) {
    using Answer = TimedResult<std::optional<std::string>>;
    if (!IsValidObjectName(socialId)) {
        co_return Answer::FromException(std::make_exception_ptr(platform::ArgumentException("The file id cannot name a cloud object.")),
                                        {}, TimedResultErrorCodes::ERROR_CODE_CLIENT_ISSUE);
    }
    // The handlers store the exception and fall through to one shared error return; a missing
    // object leaves early because it is a valid answer.
    std::exception_ptr failure;
    uint32_t errorCode = TimedResultErrorCodes::ERROR_CODE_UNKNOWN;
    try {
        const platform::StorageMetadata metadata = co_await _folder.Child(socialId).GetMetadataAsync();
        const auto digest = metadata.customMetadata.find(CloudSaveRecord::DIGEST_METADATA_KEY);
        // An object without the digest key gives an empty string, which callers must keep apart
        // from the nullopt of a missing object.
        co_return Answer::FromValue(digest == metadata.customMetadata.end() ? std::string() : digest->second, {});
    } catch (const StorageException& error) {
        if (error.ErrorCode() == StorageErrorCode::ObjectNotFound) co_return Answer::FromValue(std::nullopt, {});
        GameLogger::LogError("[CloudSaveSystem] Could not ask for the cloud save of: " + socialId + ", Error: " + error.Message());
        // Only an unavailable storage is reported as a server issue; other failures keep the
        // unknown code.
        if (error.ErrorCode() == StorageErrorCode::Unavailable) errorCode = TimedResultErrorCodes::ERROR_CODE_SERVER_ISSUE;
        failure = std::current_exception();
    } catch (const std::exception& error) {
        GameLogger::LogError("[CloudSaveSystem] Could not ask for the cloud save of: " + socialId +
                             ", Error: " + platform::MessageOf(error));
        failure = std::current_exception();
    }
    co_return Answer::FromException(failure, {}, errorCode);
}

// The object lands in a file beside the download file and replaces it only once every byte is
// there, so a broken transfer never leaves a partial save where the game looks for one.
Task<TimedResult<bool>> CloudSaveSystem::DownloadFileSaveFromServer(std::string fileId, CancellationToken) {
    if (!IsValidObjectName(fileId)) {
        GameLogger::LogError("[CloudSaveSystem] File ID is required");
        co_return TimedResult<bool>::FromException(
            std::make_exception_ptr(platform::ArgumentException("The file id cannot name a cloud object.")), {},
            TimedResultErrorCodes::ERROR_CODE_CLIENT_ISSUE);
    }
    // concat appends without a separator, so "save.bin" becomes "save.bin.part" in the same
    // folder, and the later rename stays within one directory.
    const auto partial = std::filesystem::path(_downloadFile).concat(".part");
    // An earlier account's download must not pass for this one's.
    RemoveQuietly(_downloadFile);
    std::exception_ptr failure;
    uint32_t errorCode = TimedResultErrorCodes::ERROR_CODE_UNKNOWN;
    try {
        GameLogger::LogInformation("[CloudSaveSystem] Starting download for file: " + fileId);
        co_await _folder.Child(fileId).GetFileAsync(partial);
        std::filesystem::rename(partial, _downloadFile);
        co_await platform::Delay(TRANSFER_PAUSE_SECONDS);
        GameLogger::LogInformation("[CloudSaveSystem] File successfully downloaded: " + fileId + " to " +
                                   std::filesystem::absolute(_downloadFile).string());
        co_return TimedResult<bool>::FromValue(true, {});
    } catch (const StorageException& error) {
        // A newly linked account has no save yet: that is an answer, not a failure.
        if (error.ErrorCode() == StorageErrorCode::ObjectNotFound) {
            GameLogger::LogInformation("[CloudSaveSystem] No cloud save for: " + fileId);
        } else {
            GameLogger::LogError("[CloudSaveSystem] Download failed for: " + fileId + ", Error: " + error.Message());
            failure = std::current_exception();
        }
        // A missing object also passes this test, but its failure stays null and the code is then
        // not used.
        if (error.ErrorCode() == StorageErrorCode::Unavailable) errorCode = TimedResultErrorCodes::ERROR_CODE_SERVER_ISSUE;
    } catch (const std::exception& error) {
        GameLogger::LogError("[CloudSaveSystem] Download failed for: " + fileId +
                             ", Error: " + platform::MessageOf(error));
        failure = std::current_exception();
    }
    // Reached by each path that did not return true, including a rename that failed after a
    // complete transfer, so neither file is left behind for a later load to find.
    RemoveQuietly(partial);
    RemoveQuietly(_downloadFile);
    // A null failure here means the object was missing: success with value false.
    if (!failure) co_return TimedResult<bool>::FromValue(false, {});
    co_return TimedResult<bool>::FromException(failure, {}, errorCode);
}

}  // namespace quorvex
