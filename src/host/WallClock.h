#pragma once

#include <QTime>
#include <functional>

// The time of day as the system clock gives it, through here so that tests can set it.
namespace host {

QTime currentTime();
// Tests install their own source; an empty function restores the system clock.
void setTimeSource(std::function<QTime()> source);

}  // namespace host
