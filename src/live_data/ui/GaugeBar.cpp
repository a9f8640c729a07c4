/*
 * Converts between fractional gauge values and the bar's whole steps, in both directions.
 */
#include "live_data/ui/GaugeBar.h"

#include <QProgressBar>
#include <cmath>

namespace GaugeBar {

namespace {
int steps(float value)
{
    // Rounding matters: 1.275f is slightly below 1.275, so truncation would give 1274 steps
    // instead of 1275.
    return static_cast<int>(std::lround(static_cast<double>(value) * kSteps));
}
}

void setMax(QProgressBar* bar, float max)
{
    bar->setMinimum(0);
    bar->setMaximum(steps(max));
}

bool setValue(QProgressBar* bar, float value)
{
    const int wanted = steps(value);
    // lround has no dependable result for NaN or infinity, so the range test alone is not enough.
    if (!std::isfinite(value) || wanted < bar->minimum() || wanted > bar->maximum())
        return false;
    bar->setValue(wanted);
    return true;
}

float max(const QProgressBar* bar)
{
    return static_cast<float>(bar->maximum()) / kSteps;
}

float value(const QProgressBar* bar)
{
    return static_cast<float>(bar->value()) / kSteps;
}

}
