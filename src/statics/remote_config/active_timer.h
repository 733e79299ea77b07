#pragma once

#include <functional>
#include <string_view>

#include "engine/core/date_time.h"

namespace Statics {

// The dates between which something is live, both included, and a period of grace after them.
class ActiveTimer {
public:
    using Clock = std::function<DateTime()>;

    ActiveTimer(DateTime start, DateTime end, Clock getLocalNow);
    ActiveTimer(DateTime start, DateTime end, int extraEndMinutes, Clock getLocalNow);

    // Never live.
    static ActiveTimer MinTimer();
    // MinTimer unless the enabling switch is 1.
    static ActiveTimer CreateFromRemoteConfig(std::string_view enableKey, std::string_view startDateKey,
                                              std::string_view endDateKey, Clock getLocalNow);
    static ActiveTimer CreateFromRemoteConfig(std::string_view enableKey, std::string_view startDateKey,
                                              std::string_view endDateKey, std::string_view extraEndKey,
                                              Clock getLocalNow);

    bool IsLivePeriod() const { return IsNowBefore(_end); }
    bool IsGracePeriod() const { return IsNowBefore(_extraEnd); }
    // Negative once the live period is over.
    TimeSpan RemainTime() const { return _end - _getLocalNow(); }

    void SetEnd();
    void ForceActive_ForCheat();

private:
    bool IsNowBefore(DateTime last) const;

    DateTime _start, _end, _extraEnd;
    Clock _getLocalNow;
};

}  // namespace Statics
