/*
 * Queues envelopes of records in _logPool and posts the front one from a step in the Input phase,
 * with at most one call open at a time. Log queues a record alone, while StackedLog first stores
 * it in its table's RecordStack and queues the whole stack once it is large enough. A failure
 * clears _maintenance, after which nothing new is queued but stacked records still reach the disk.
 */
#include "services/analytics/records/server_logger.h"

#include <deque>

#include "app/user/file_save_util.h"
#include "engine/engine.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "platform/app_info.h"
#include "services/analytics/analytics_settings.h"

using ServerLogger::ETableType;

namespace {

constexpr size_t NUMBER_OF_STACKED_LIMIT = 10, MOST_KEPT_RECORDS = 100;
constexpr int TABLE_SWITCHED_OFF = 888;
constexpr float TIMEOUT_SECONDS = 100;

using Records = std::vector<std::string>;

// The records of one table that wait for their batch, one to a file.
class RecordStack {
public:
    // The stored count is clamped to 0 to 100 before any record file is read, and a missing or
    // unreadable count reads as 0. Records that are not valid JSON are left out.
    explicit RecordStack(ETableType table) : _name("lg_pfs" + EnumName(table)) {
        const size_t count = Clamp(ParseInt(FileSaveUtil::Load(_name)).value_or(0), 0, MOST_KEPT_RECORDS);
        for (size_t i = 0; i < count; ++i)
            if (std::string record = FileSaveUtil::Load(FileOf(i)); IsValidJson(record))
                _records.push_back(std::move(record));
    }

    size_t Count() const { return _records.size(); }

    // Writes the record's file before the raised count, so the count never covers a file that has
    // yet to be written. With 100 records kept, a further one is dropped without a message.
    void Push(std::string record) {
        if (Count() >= MOST_KEPT_RECORDS) return;
        FileSaveUtil::Save(FileOf(Count()), record);
        _records.push_back(std::move(record));
        FileSaveUtil::Save(_name, ToText(Count()));
    }

    // Only the count is reset; the record files stay and later pushes overwrite them. From here on
    // the records live in memory alone.
    Records TakeAll() {
        FileSaveUtil::Save(_name, "0");
        return std::exchange(_records, {});
    }

private:
    std::string FileOf(size_t index) const { return Format("{0}_{1}", _name, index); }

    std::string _name;
    Records _records;
};

class Logger : public Object {
public:
    Logger() { Runtime::Current().On(Phase::Input).Add(this, &Logger::SendProc); }

    void Log(ETableType table, std::string record) {
        if (Takes(table) && _maintenance) _logPool.push_back({table, {std::move(record)}, false});
    }

    void StackedLog(ETableType table, std::string record) {
        if (!Takes(table)) return;
        RecordStack& stack = StackOf(table);
        stack.Push(std::move(record));
        // The stack may hold more than ten here: 40 records loaded from an earlier run become 41
        // with this push, and all 41 leave in one envelope.
        if (_maintenance && stack.Count() >= NUMBER_OF_STACKED_LIMIT)
            _logPool.push_back({table, stack.TakeAll(), true});
    }

private:
    struct Envelope {
        ETableType table;
        Records records;
        bool wasStacked;

        std::string Text() const {
            std::string data;
            for (const std::string& record : records) data.append(data.empty() ? "" : ",").append(record);
            return Format(R"({{"api_v":{0},"bundle_id":"{1}","t_id":"{2}","data":[{3}]}})", ServerLogger::API_VERSION,
                          AppInfo::IDENTIFIER, table, data);
        }
    };

    static const std::string& Host() { return AnalyticsV2Settings::Current().eventIngestHost; }
    bool Takes(ETableType table) const { return !Host().empty() && !_switchedOff.contains(table); }
    // The first use of a table in a run builds its stack, which reads the disk; later uses find it
    // in the map.
    RecordStack& StackOf(ETableType table) { return _stacks.try_emplace(table, table).first->second; }

    void SendProc() {
        if (_call && _call->IsDone()) {
            // Conclude works on references to the front envelope and to the response, so both must
            // be released only after it returns.
            Conclude(_logPool.front(), _call->Response());
            _logPool.pop_front();
            _call.reset();
        }
        if (_call || _logPool.empty()) return;
        HttpRequest request = HttpRequest::Post(Host() + "/write_to_bigqueryV2", _logPool.front().Text(),
                                                "application/json; charset=utf-8");
        request.timeoutSeconds = TIMEOUT_SECONDS;
        _call.emplace(std::move(request));
    }

    void Conclude(const Envelope& sent, const HttpResponse& response) {
        // Any reply that succeeds and parses as JSON counts as delivered, whatever its code; the
        // code can only switch a table off.
        if (const std::optional<Json> reply = response.Succeeded() ? ParseJson(response.body) : std::nullopt) {
            const auto table = ParseEnum<ETableType>(JsonGet<std::string>(*reply, "table"));
            if (table && JsonGet<int>(*reply, "code") == TABLE_SWITCHED_OFF) _switchedOff.insert(*table);
            return;
        }
        ::Log::Error("[Varnholt.Analytics.Server.Logger] ERROR : " +
                     (response.Succeeded() ? "the reply is not JSON" : response.error));
        _maintenance = false;
        // Only stacked records whose request itself failed go back to the disk. Single records are
        // dropped, and so is a batch whose reply was not JSON.
        if (sent.wasStacked && !response.Succeeded())
            for (const std::string& record : sent.records) StackOf(sent.table).Push(record);
    }

    // Tables in this set are refused by Takes. Performance records are in it from the start, and
    // nothing takes a table out during the run.
    std::set<ETableType> _switchedOff{ETableType::_pf};
    std::map<ETableType, RecordStack> _stacks;
    // The front one is the one that is being posted.
    std::deque<Envelope> _logPool;
    std::optional<HttpCall> _call;
    bool _maintenance = true;
};

}  // namespace

void ServerLogger::Log(ETableType table, std::string record) { PerRun<Logger>().Log(table, std::move(record)); }

void ServerLogger::StackedLog(ETableType table, std::string record) {
    PerRun<Logger>().StackedLog(table, std::move(record));
}
