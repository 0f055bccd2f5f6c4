// The player's stored facts that the bottom floor reads and writes itself. They belong with the rest of the player's
// progress, in data/pellwick_data_manager.h, which includes them.
#pragma once

#include "core/store/stored.h"

namespace PellwickDataManager {

inline constexpr StoredInt InstallVersion{"INSTALL_VERSION", -1};  // the version code of the first build that ran
inline constexpr StoredInt LastNotifyDailyQuest{"LAST_NOTIFY_DAILYQUEST", -1};  // the day of the year
/// When the news box last closed: the home screen shows it again after a while.
inline constexpr StoredDate timeOpenInfoNotifyBox{"TIME_OPEN_INFO_NOTIFY_BOX", StoredDate::General, -24,
                                                  StoredDate::Keep};

}  // namespace PellwickDataManager
