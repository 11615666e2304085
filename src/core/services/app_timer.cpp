/*
 * Measures time as the difference between two clock readings and adds it up per section. Starting
 * a section first stops whichever one is running, which moves its time into its total.
 */
#include "core/services/app_timer.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/base/engine.h"

namespace vantro {
namespace {

double Realtime() {
    return Service<Clock>().Realtime();
}

}  // namespace

VantroTimer VantroTimer::Start() {
    VantroTimer timer;
    timer.start_ = timer.now_ = Realtime();
    return timer;
}

float VantroTimer::Total() const {
    return static_cast<float>(Realtime() - start_);
}

float VantroTimer::Duration() {
    lastDuration_ = static_cast<float>(Realtime() - now_);
    InitDuration();
    return lastDuration_;
}

void VantroTimer::InitDuration() {
    now_ = Realtime();
}

float VantroTimer::Reset() {
    // Start() runs before the old timer is read: one begun at 10 s and reset at 14 s returns about
    // 4 and counts on from 14.
    return std::exchange(*this, Start()).Total();
}

AppTimer& AppTimer::Instance() {
    return Service<AppTimer>();
}

void AppTimer::Start(TimerSection section) {
    StopAll();
    timers_.at(static_cast<size_t>(section)).timer = VantroTimer::Start();
}

void AppTimer::StopAll() {
    for (auto& [total, timer] : timers_) {
        if (timer) total += timer->Total();
        timer.reset();
    }
}

void AppTimer::ResetAll() {
    for (auto& [total, timer] : timers_) {
        total = 0;
        if (timer) timer->Reset();
    }
}

AnalyticsData AppTimer::GetAnalyticsData() {
    AnalyticsData data;
    for (auto& [total, timer] : timers_) {
        // Reset restarts the timer as its time joins the total, so no second is counted twice by a
        // later call.
        if (timer) total += timer->Reset();
        // The size before the append is the section's index, so sectionNames must keep the order
        // of TimerSection.
        data.emplace_back(sectionNames[data.size()], total);
    }
    return data;
}

}  // namespace vantro
