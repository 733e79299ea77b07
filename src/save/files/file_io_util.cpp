#include "save/files/file_io_util.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "app/build_setting.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/io/encoding.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "framework/log/debug_logger.h"
#include "save/files/file_locks.h"
#include "save/files/stored_file.h"

namespace {

class Access;

struct StoreState {
    // Shared with the threads of asynchronous operations.
    std::shared_ptr<FileLocks> locks = std::make_shared<FileLocks>();
    std::set<std::string> migratedFiles;
    // What saves a file, by its name, with its name encoded and not: saves come often, and finding a file's copies
    // need not be done each time.
    std::array<std::map<std::string, std::shared_ptr<const Access>, std::less<>>, 2> saving;
};

std::string GetFileName(std::string_view fileName, bool useEncodeFileName) {
    return useEncodeFileName ? FileIOUtil::EncodeToBase64(fileName) : std::string(fileName);
}

// Appended, not joined: the older alphabet lets a name begin with a slash.
StoredFile LegacyFile(std::string_view fileName) {
    return StoredFile(Files::DataPath("") += FileIOUtil::EncodeLegacyBase64(fileName));
}

bool HasName(std::string_view operation, std::string_view fileName) {
    if (fileName.empty()) DebugLogger::LogError(Format("[FileIOUtil.{0}] 파일명이 비어있습니다.", operation));
    return !fileName.empty();
}

// One operation on one file. It is made on the main thread and may then be carried out on any.
class Access {
public:
    // Nothing for an empty name.
    static std::optional<Access> Begin(std::string operation, std::string_view fileName, bool useEncodeFileName) {
        if (!HasName(operation, fileName)) return std::nullopt;
        Access access(std::move(operation), fileName, GetFileName(fileName, useEncodeFileName));
        if (useEncodeFileName) access.FilePathMigration();
        return access;
    }

    const std::filesystem::path& Path() const { return _file.Path(); }
    const std::string& DiskName() const { return _diskName; }

    // The bytes of the text as they are stored.
    static std::string Bytes(std::string_view data, bool useEncodeData) {
        return StoredFile::Bytes(useEncodeData ? FileIOUtil::EncodeToBase64(data) : std::string(data));
    }

    // Whether the bytes are in place.
    bool Place(std::string_view bytes) const {
        return !Attempt("파일 저장 실패", [&] { _file.ReplaceFileWithBackup(bytes); });
    }

    void Save(std::string_view data, bool useEncodeData) const { Place(Bytes(data, useEncodeData)); }

    std::string Load(bool useEncodeData, bool allowEmptyData, bool requireJsonObject, std::string& reason,
                     JsonShape hasShape = nullptr) const {
        std::string text;
        const auto errorType = Attempt("파일 로드 실패", [&] {
            text = _file.LoadFileWithBackup(
                {_operation, _fileName, useEncodeData, allowEmptyData, requireJsonObject, hasShape}, reason);
        });
        if (errorType) reason = Format("unexpected={0}", *errorType);
        return text;
    }

    bool QuarantineAndRemove() const {
        bool removed = false;
        Attempt("격리 실패", [&] { removed = _file.QuarantineAndRemove(); });
        return removed;
    }

    void Delete() const {
        Attempt("파일 삭제 실패", [&] { _file.Delete(); });
    }

private:
    Access(std::string operation, std::string_view fileName, std::string diskName)
        : _operation(std::move(operation)),
          _fileName(fileName),
          _diskName(std::move(diskName)),
          _file(Files::DataPath(_diskName)),
          _locks(PerRun<StoreState>().locks) {}

    void FilePathMigration() const {
        std::set<std::string>& migrated = PerRun<StoreState>().migratedFiles;
        if (migrated.contains(_diskName)) return;
        try {
            _locks->Holding(_diskName, [&] { _file.TakeOver(LegacyFile(_fileName)); });
            migrated.insert(_diskName);
        } catch (const std::filesystem::filesystem_error&) {
            // The next operation on the file tries again.
        }
    }

    // Does the work under the file's lock. A throw is logged and its type returned.
    std::optional<std::string_view> Attempt(std::string_view failure, const std::function<void()>& work) const {
        try {
            _locks->Holding(_diskName, work);
            return std::nullopt;
        } catch (const std::exception& error) {
            DebugLogger::LogError(Format("[FileIOUtil.{0}] {1} - 파일명: {2}, 경로: {3}, 오류: {4}", _operation,
                                         failure, _fileName, _file.Path(), error.what()));
            return ErrorTypeName(error);
        }
    }

    std::string _operation, _fileName, _diskName;
    StoredFile _file;
    std::shared_ptr<FileLocks> _locks;
};

// The same for every save of the file, once it no longer needs to be taken over from its older name.
std::shared_ptr<const Access> SavingAccess(std::string_view fileName, bool useEncodeFileName) {
    StoreState& store = PerRun<StoreState>();
    auto& kept = store.saving[useEncodeFileName];
    if (const auto found = kept.find(fileName); found != kept.end()) return found->second;
    auto access = Access::Begin("Save", fileName, useEncodeFileName);
    if (!access) return nullptr;
    const bool isTakenOver = !useEncodeFileName || store.migratedFiles.contains(access->DiskName());
    auto shared = std::make_shared<const Access>(std::move(*access));
    if (isTakenOver) kept.emplace(fileName, shared);
    return shared;
}

void WarnIfNotLoadableJson(std::string_view fileName, std::string_view data, bool requireJsonObject) {
    if (!BuildSetting::IS_DEV || data.empty() || IsLikelyJson(data, requireJsonObject)) return;
    DebugLogger::FirebaseCrashlyticsLogException(
        Format("[FileIOUtil.Save] 저장 데이터가 JSON 검증을 통과하지 못했습니다. 다음 로드에서 초기화될 수 있습니다. "
               "fileName: {0}",
               fileName));
}

}  // namespace

namespace FileIOUtil {

void Save(std::string_view fileName, std::string data, bool useEncodeFileName, bool useEncodeData,
          bool requireJsonObject) {
    WarnIfNotLoadableJson(fileName, data, requireJsonObject);
    std::shared_ptr<const Access> access = SavingAccess(fileName, useEncodeFileName);
    if (!access) return;
    std::filesystem::path path = access->Path();
    FileWriter::Current().Hand(
        {std::move(path), [data = std::move(data), useEncodeData] { return Access::Bytes(data, useEncodeData); },
         [access = std::move(access)](const std::string& bytes) { return access->Place(bytes); }});
}

namespace {

std::string LoadChecked(std::string_view fileName, bool useEncodeFileName, bool useEncodeData, bool allowEmptyData,
                        bool requireJsonObject, JsonShape hasShape, std::string& failureReason) {
    FileWriter::Current().Finish();
    const auto access = Access::Begin("Load", fileName, useEncodeFileName);
    failureReason = access ? "" : "fileName=empty";
    return access ? access->Load(useEncodeData, allowEmptyData, requireJsonObject, failureReason, hasShape) : "";
}

}  // namespace

std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    std::string failureReason;
    return Load(fileName, useEncodeFileName, useEncodeData, true, failureReason);
}

std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData, bool allowEmptyData,
                 std::string& failureReason) {
    return Load(fileName, useEncodeFileName, useEncodeData, allowEmptyData, false, failureReason);
}

std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData, bool allowEmptyData,
                 bool requireJsonObject, std::string& failureReason) {
    return LoadChecked(fileName, useEncodeFileName, useEncodeData, allowEmptyData, requireJsonObject, nullptr,
                       failureReason);
}

std::string Load(std::string_view fileName, JsonShape hasShape, std::string& failureReason) {
    return LoadChecked(fileName, true, true, false, true, hasShape, failureReason);
}

std::future<void> SaveAsync(std::string_view fileName, std::string data, bool useEncodeFileName, bool useEncodeData,
                            bool requireJsonObject) {
    WarnIfNotLoadableJson(fileName, data, requireJsonObject);
    FileWriter::Current().Finish();
    auto access = Access::Begin("SaveDataAsync", fileName, useEncodeFileName);
    return std::async(std::launch::async, [access = std::move(access), data = std::move(data), useEncodeData] {
        if (access) access->Save(data, useEncodeData);
    });
}

std::future<std::string> LoadAsync(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    FileWriter::Current().Finish();
    auto access = Access::Begin("LoadAsync", fileName, useEncodeFileName);
    return std::async(std::launch::async, [access = std::move(access), useEncodeData] {
        std::string failureReason;
        return access ? access->Load(useEncodeData, true, false, failureReason) : "";
    });
}

bool FileExist(std::string_view fileName, bool useEncodeFileName) {
    const auto wasSaved = [](const StoredFile& file) { return file.FileOrSidecarExists() && !file.IsTornFirstSave(); };
    FileWriter::Current().Finish();
    return HasName("FileExist", fileName) &&
           (wasSaved(StoredFile(Files::DataPath(GetFileName(fileName, useEncodeFileName)))) ||
            wasSaved(LegacyFile(fileName)));
}

void DeleteFile(std::string_view fileName, bool useEncodeFileName) {
    FileWriter::Current().Finish();
    if (const auto access = Access::Begin("DeleteFile", fileName, useEncodeFileName)) access->Delete();
}

bool QuarantineAndRemove(std::string_view fileName, bool useEncodeFileName) {
    FileWriter::Current().Finish();
    const auto access = Access::Begin("QuarantineAndRemove", fileName, useEncodeFileName);
    return access && access->QuarantineAndRemove();
}

void Cleanup() { PerRun<StoreState>().locks->Cleanup(); }

std::string EncodeLegacyBase64(std::string_view text) {
    return Encoding::ToBase64(Encoding::ToUtf16LittleEndian(text));
}

std::string EncodeToBase64(std::string_view text) {
    std::string encoded = EncodeLegacyBase64(text);
    while (encoded.ends_with('=')) encoded.pop_back();
    // They are rare, and searching is much quicker than visiting each character.
    for (const auto& [standard, safe] : {std::pair('+', '-'), std::pair('/', '_')}) {
        for (size_t at = 0; (at = encoded.find(standard, at)) != encoded.npos;) encoded[at] = safe;
    }
    return encoded;
}

std::string DecodeFromBase64(std::string_view text) {
    std::string standard(text);
    for (char& c : standard) c = c == '-' ? '+' : c == '_' ? '/' : c;
    if (standard.size() % 4 == 1) throw FormatError("[FileIOUtil.DecodeFromBase64] Base64 디코딩 실패 : " + standard);
    while (standard.size() % 4 != 0) standard += '=';
    return Encoding::FromUtf16LittleEndian(Encoding::FromBase64(standard));
}

}  // namespace FileIOUtil
