/*
 * Compares the handle the bar shows with the one the owner's callback now calls for, and sets the
 * bar only when they differ. A press or wheel turn skips the comparison, since even an unseen
 * difference would make the user's move start from old values.
 */
#include "adapter_link/ui/ScrollBarSync.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

ScrollBarSync::ScrollBarSync(QScrollBar* bar, std::function<Setting()> wanted)
    : QObject(bar), m_bar(bar), m_wanted(std::move(wanted))
{
    m_bar->installEventFilter(this);
}

void ScrollBarSync::follow()
{
    const Setting wanted = m_wanted();
    if (!looksTheSame(wanted, shown()))
        set(wanted);
}

void ScrollBarSync::catchUp()
{
    set(m_wanted());
}

bool ScrollBarSync::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bar && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
        catchUp();
    // The event goes on to the bar, which handles it with the values just set.
    return false;
}

void ScrollBarSync::set(const Setting& setting)
{
    // The range comes first because setValue clamps to it: going from maximum 100 to 500, a value
    // of 500 set earlier would stop at 100.
    m_bar->setRange(0, setting.maximum);
    m_bar->setPageStep(setting.pageStep);
    m_bar->setValue(setting.value);
}

ScrollBarSync::Setting ScrollBarSync::shown() const
{
    return {m_bar->maximum(), m_bar->pageStep(), m_bar->value()};
}

// The bar shows only with something to scroll; shown, it looks as its handle lies.
bool ScrollBarSync::looksTheSame(const Setting& a, const Setting& b) const
{
    if ((a.maximum > 0) != (b.maximum > 0))
        return false;
    return a.maximum == 0 || handle(a) == handle(b);
}

QRect ScrollBarSync::handle(const Setting& setting) const
{
    QStyleOptionSlider option;
    option.initFrom(m_bar);
    option.orientation = m_bar->orientation();
    if (option.orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = 0;
    option.maximum = setting.maximum;
    option.pageStep = setting.pageStep;
    option.singleStep = m_bar->singleStep();
    option.sliderPosition = setting.value;
    option.sliderValue = setting.value;
    option.upsideDown = m_bar->invertedAppearance();
    // The style works out the rectangle from the option, so the bar itself stays unchanged.
    return m_bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, m_bar);
}
