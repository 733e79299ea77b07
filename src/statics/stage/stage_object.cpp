/*
 * Looks up a key's row on first use and remembers the result, even a blank one, so a failure is
 * logged once.
 */
#include "statics/stage/stage_object.h"

#include "engine/core/format.h"
#include "framework/log/debug_logger.h"
#include "statics/stage/stage_object_data.h"
#include "statics/store/data_base.h"

const Statics::StageObjectData* StageObjectKey::Row(std::string_view tag) const {
    if (!_row) _row = Statics::DataBase::Get<Statics::StageObjectData>(_key);
    if (_row) return _row;
    if (!IsEmpty()) DebugLogger::LogError(Format("{0} 해당 정보를 찾을 수 없습니다. key: {1}", tag, _key));
    // Copies of the key share this blank row, so their _row stays valid.
    _blank = std::make_shared<Statics::StageObjectData>();
    return _row = _blank.get();
}
