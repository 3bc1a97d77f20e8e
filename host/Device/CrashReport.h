#pragma once

namespace host {

/// Makes a crash print its call stack. Call it before the JVM starts, which passes on the faults that are not its own.
void reportCrashes();

}  // namespace host
