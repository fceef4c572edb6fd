#pragma once
// The older, secondary money counter, capped at 99. It mirrors User::Money: the root seeds it at
// start-up, and every change is written back to the profile and saved at once.
class ManagerMoney {
public:
    static inline int Money = 0;
    static inline int MaximumMoney = 0;

    /// Money + amount, at most MaximumMoney; then written back. Nothing for 0.
    static void Add(int amount);
    /// Money - amount, at least 0; then written back. Nothing for 0, nor while the counter is full.
    static void substract(int amount);
    static bool canPay(int amount) { return Money >= amount; }
    static int getMoney() { return Money; }
    static int getMaximumMoney() { return MaximumMoney; }

private:
    /// User::Money = Money, and the profile saved.
    static void updateData();
};
