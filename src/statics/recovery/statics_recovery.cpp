/*
 * Parses sheets from a packaged backup when the normal load has not attempted them. TryRecover
 * works out which are missing, unpacks the backup, parses those, checks that the core tables have
 * rows, and keeps a short outcome text that LastOutcome returns. Unpacking and parsing errors are
 * logged instead of reaching the caller.
 */
#include "statics/recovery/statics_recovery.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

#include "engine/core/format.h"
#include "engine/io/encoding.h"
#include "engine/scene/resources.h"
#include "framework/log/debug_logger.h"
#include "framework/text/string_extensions.h"
#include "statics/staff/staff_room_tables.h"
#include "statics/stage/stage_data.h"
#include "statics/store/data_base.h"
#include "statics/store/loader.h"

using Statics::Parser;
using Util::StringExtensions::Split;

std::shared_ptr<StaticsBackupAsset> StaticsBackupAsset::LoadPackaged() {
    const auto keys = Resources::LoadText("text/statics/backup.keys");
    const auto compressed = Resources::LoadText("text/statics/backup.deflate");
    // Keys and texts are useful only as a pair, so one without the other counts as no backup.
    if (!keys || !compressed) return nullptr;
    return std::make_shared<StaticsBackupAsset>(Split(*keys, '\n'), *compressed);
}

namespace StaticsRecovery {
namespace {

struct Outcome {
    std::string text = "not-run";
};

void Report(const std::string& text) { DebugLogger::LogError("[StaticsRecovery] " + text); }

std::string Inflate(std::string_view compressed) {
    // Negative window bits tell zlib to expect a bare deflate stream, without header or checksum.
    constexpr int RAW_DEFLATE = -MAX_WBITS;
    z_stream stream{};
    if (inflateInit2(&stream, RAW_DEFLATE) != Z_OK) throw std::bad_alloc();
    // Frees zlib's state on each way out, the throw below included.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> release(&stream, &inflateEnd);
    stream.next_in = reinterpret_cast<const Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());

    std::string text;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char chunk[1 << 14];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // When the input ends early, inflate can make no progress and returns Z_BUF_ERROR;
        // stopping here also keeps the loop from running forever.
        if (status != Z_OK && status != Z_STREAM_END)
            throw FormatError(stream.msg ? stream.msg : "the data is cut short");
        // Only the filled part is added: 40000 bytes come as 16384, 16384 and 7232.
        text.append(chunk, sizeof chunk - stream.avail_out);
    }
    return text;
}

// Gives how many were parsed without an error.
int ParseMissing(const std::vector<std::string>& names, const std::vector<std::string>& texts) {
    Parser parser;
    int parsed = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (Parser::IsParseAttempted(names[i])) continue;
        // Caught per sheet, so one bad sheet does not cost the rest.
        try {
            parser.ParseStatic(names[i], texts[i]);
            ++parsed;
        } catch (const std::exception& error) {
            Report(names[i] + " 복구 실패 : " + error.what());
        }
    }
    return parsed;
}

std::string RecoverMissing(const StaticsBackupAsset& backup, int64_t missing) {
    std::vector<std::string> texts;
    try {
        texts = Decompress(backup.compressed);
    } catch (const std::exception& error) {
        Report(Format("백업 압축 해제 실패 : {0}", error.what()));
        return "decompress-failed";
    }
    // Texts pair with keys by position, so a differing count could put a text under the wrong key.
    if (texts.size() != backup.keys.size()) {
        Report(Format("백업이 손상되었습니다. key {0} / sheet {1}", backup.keys.size(), texts.size()));
        return "backup-corrupt";
    }

    const int parsed = ParseMissing(backup.keys, texts);
    // If every sheet failed, the database is not marked as initialized here.
    if (parsed > 0) Statics::DataBase::SetInitialized();
    Report(Format("statics 로드 실패 - 백업으로 복구했습니다. (누락 {0}건 중 예외 없이 처리 {1}, 전체 {2})", missing,
                  parsed, backup.keys.size()));
    VerifyCoreData("복구 후에도");
    return Format("recovered(missing {0}, parsed {1})", missing, parsed);
}

std::string Recover(const StaticsBackupAsset* backup) {
    if (!Statics::Helper::IsInitialized()) return "helper-null";
    if (!backup || !backup->IsValid()) {
        // Without a usable backup, an error is logged only when a core table is empty; the outcome
        // text is set in either case.
        if (!IsCoreDataLoaded()) Report("statics 로드 실패 - 백업 데이터가 없어 복구하지 못했습니다.");
        return backup ? "backup-invalid" : "backup-null";
    }
    const int64_t missing = std::ssize(backup->keys) - std::ranges::count_if(backup->keys, &Parser::IsParseAttempted);
    if (missing > 0) return RecoverMissing(*backup, missing);
    // An attempted sheet may still have left its table empty, and it is not parsed again, so this
    // can only report.
    VerifyCoreData("시트를 모두 파싱했는데도");
    return "all-attempted";
}

std::vector<std::string> EmptyCoreTables() {
    std::vector<std::string> names;
    if (Statics::DataBase::GetCount<Statics::StageData>() == 0) names.push_back("StageData");
    if (Statics::DataBase::GetCount<Statics::StaffRoomData>() == 0) names.push_back("StaffRoomData");
    return names;
}

}  // namespace

void TryRecover(const StaticsBackupAsset* backup) { PerRun<Outcome>().text = Recover(backup); }

const std::string& LastOutcome() { return PerRun<Outcome>().text; }

std::vector<std::string> Decompress(std::string_view compressed) {
    // The mark goes first; otherwise it would stay at the front of the first text.
    return Split(Encoding::WithoutByteOrderMark(Inflate(compressed)), SEPARATOR);
}

bool IsCoreDataLoaded() { return EmptyCoreTables().empty(); }

void VerifyCoreData(std::string_view context) {
    const std::vector<std::string> names = EmptyCoreTables();
    if (!names.empty())
        Report(Format("{0} 핵심 데이터가 비어있습니다 : {1}", context, Util::StringExtensions::Join(names, ", ")));
}

}  // namespace StaticsRecovery
