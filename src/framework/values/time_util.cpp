/*
 * Gives callers a plain DateTime; a text that really holds the minimum date differs from a failure
 * only by the log.
 */
#include "framework/values/time_util.h"

#include "engine/core/format.h"
#include "framework/log/log_class_printer.h"

DateTime TimeUtil::ParseDateTime(std::string_view text, std::string_view format) {
    if (const auto parsed = DateTime::ParseExact(text, format)) return *parsed;
    LogClassPrinter("TimeUtil", "#FF0000").Error("ParseDateTime", Format("{0}를 파싱할 수 없습니다.", text));
    return DateTime::MinValue();
}
