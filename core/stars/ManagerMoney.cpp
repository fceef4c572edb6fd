#include "core/stars/ManagerMoney.h"

#include <algorithm>
#include <cstdint>

#include "core/profile/ManagerUser.h"

void ManagerMoney::Add(int amount) {
    if (amount == 0) return;
    // Widened so that a large amount cannot wrap past the cap.
    Money = int(std::min<int64_t>(int64_t(Money) + amount, MaximumMoney));
    updateData();
}

void ManagerMoney::substract(int amount) {
    // A full counter is left as it is; that is how this counter has always behaved.
    if (amount == 0 || Money == MaximumMoney) return;
    Money = int(std::max<int64_t>(int64_t(Money) - amount, 0));
    updateData();
}

void ManagerMoney::updateData() {
    ManagerUser::UserInfo.Money = Money;
    ManagerUser::DataSave();
}
