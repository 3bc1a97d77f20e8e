#pragma once

/// Whether the very second of midnight already belongs to the new day.
enum class NewDay { atMidnight, afterMidnight };

/// Whether the server's midnight has passed since `updateTime`, a moment on the device's clock.
bool dayHasTurnedSince(int updateTime, NewDay begins);
