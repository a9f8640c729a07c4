#pragma once

class QProgressBar;

// A progress bar holds whole numbers; the gauges' ranges are fractional (an oxygen
// sensor's full scale is 1.275 V), so the bar counts in thousandths.
namespace GaugeBar {
constexpr int kSteps = 1000;

void setMax(QProgressBar* bar, float max);
// False, and the bar unchanged, for a value outside 0 to the bar's maximum: the bar
// refuses it.
bool setValue(QProgressBar* bar, float value);
float max(const QProgressBar* bar);
float value(const QProgressBar* bar);
}
