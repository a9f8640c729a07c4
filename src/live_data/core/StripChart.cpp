#include "live_data/core/StripChart.h"

#include "live_data/core/DecoderTable.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kPassEnd = 4999;        // this sample starts a new pass at the left edge
constexpr int kScrollFrom = 262;      // beyond this x the newest sample stays in place
constexpr int kTwipsPerX = 40;
constexpr int kButtonStep = 1000;
constexpr int kLeftmost = -89040;

struct HeightRule {
    std::initializer_list<const char*> pids;
    double (*height)(double v);
};

// Divisions in double precision, in the order written, so that the full scales land
// exactly where a user expects them (0F at 215 is -100, 0E at 63.5 is -99.609375).
const HeightRule kHeightRules[] = {
    {{"11", "04"}, [](double v) { return -v; }},
    {{"0C"}, [](double v) { return -v * 100 / 8191; }},
    {{"0D", "0B"}, [](double v) { return -v * 100 / 255; }},
    {{"0E"}, [](double v) { return -v * 100 / 128 - 50; }},
    {{"10"}, [](double v) { return -v * 100 / 327.67; }},
    {{"06", "07", "08", "09"}, [](double v) { return -v * 100 / 200 - 50; }},
    {{"0F", "05"}, [](double v) { return -v * 100 / 255 - 4000.0 / 255; }},
    {{"0A"}, [](double v) { return -v * 100 / 765; }},
    // Below the bottom edge: these series are drawn but never seen.
    {{"12", "1E"}, [](double) { return 10.0; }},
    {{"14", "15", "16", "17", "18", "19", "1A", "1B"}, [](double v) { return -v * 100 / 1.275; }},
};

} // namespace

double StripChart::ChartY(const QString& pid, double value)
{
    for (const HeightRule& rule : kHeightRules) {
        for (const char* rulePid : rule.pids) {
            if (pid == QLatin1String(rulePid))
                return rule.height(value);
        }
    }
    const DecoderRow* row = FindDecoder(pid);
    if (!row || row->fullScale <= 0)
        return 0;
    return -(value + row->barOffset) * 100 / row->fullScale;
}

void StripChart::ResetChart()
{
    m_chartX = 0;
    m_left = 0;
    m_xTaken = false;
}

void StripChart::StartTick()
{
    m_xTaken = false;
}

std::optional<StripChart::Stroke> StripChart::PlotChart(const QString& pid, int series, double value)
{
    if (series < 0 || series >= kSeriesCount)
        return std::nullopt;
    const double y = ChartY(pid, value);
    Stroke stroke;
    stroke.series = series;
    if (!m_xTaken) {
        stroke.clearFirst = advanceX();
        m_xTaken = true;
    }
    stroke.line = m_chartX > 1;
    stroke.from = QPointF(m_chartX - 1, m_prevY[series]);
    stroke.to = QPointF(m_chartX, y);
    stroke.left = m_left;
    rememberY(series, y);
    return stroke;
}

bool StripChart::advanceX()
{
    bool newPass = false;
    ++m_chartX;
    if (m_chartX == kPassEnd) {
        m_chartX = 1;
        m_left = 0;
        newPass = true;
    }
    if (m_chartX > kScrollFrom)
        m_left -= kTwipsPerX;
    return newPass;
}

void StripChart::rememberY(int series, double y)
{
    // A height no whole number can hold keeps the previous one, as an overflowing
    // assignment would have left it.
    const double rounded = std::nearbyint(y); // halves to the even neighbour
    if (std::isfinite(rounded) && std::fabs(rounded) <= std::numeric_limits<int>::max())
        m_prevY[series] = static_cast<int>(rounded);
}

int StripChart::LeftAfterCommand2(int left)
{
    return left > kLeftmost + kButtonStep ? left - kButtonStep : kLeftmost;
}

int StripChart::LeftAfterCommand3(int left)
{
    return left < -kButtonStep ? left + kButtonStep : 0;
}

int StripChart::Command2_Click()
{
    m_left = LeftAfterCommand2(m_left);
    return m_left;
}

int StripChart::Command3_Click()
{
    m_left = LeftAfterCommand3(m_left);
    return m_left;
}
