#ifndef ITEMPAGEROWS_H
#define ITEMPAGEROWS_H

#include "property/MyDoubleSpinBox.h"
#include "property/MyQLabel.h"
#include "property/MySpinBox.h"
#include "property/PropertyTitle.h"
#include "property/pageloading.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>

class CSealBase;
class LabelGraphicsView;

// One row of a drawing-item page: the caption and its box side by side.
inline void addCaptionRow(QBoxLayout *column, MyQLabel &caption, const QString &text, QWidget &box)
{
    caption.setText(text);
    auto *row = new QHBoxLayout;
    row->addWidget(&caption);
    row->addWidget(&box);
    column->addLayout(row);
}

// A section title of a page's column.
inline void addTitleRow(QBoxLayout *column, PropertyTitle &title, const QString &text)
{
    title.setTitle(text);
    column->addWidget(&title);
}

// A check box on a row of its own.
inline void addCheckRow(QBoxLayout *column, QCheckBox &box, const QString &text)
{
    box.setText(text);
    column->addWidget(&box);
}

// Two check boxes side by side on one row.
inline void addCheckPair(QBoxLayout *column, QCheckBox &left, const QString &leftText, QCheckBox &right,
                         const QString &rightText)
{
    left.setText(leftText);
    right.setText(rightText);
    auto *row = new QHBoxLayout;
    row->addWidget(&left);
    row->addWidget(&right);
    column->addLayout(row);
}

// The centre-position rows a drawing-item page opens with: the title and the two boxes,
// the centre the page opened with and whether the user has moved it since.
class CentreRows
{
public:
    PropertyTitle m_centTitle;
    MyQLabel m_xLabel;
    MyDoubleSpinBox m_xSpin;
    MyQLabel m_yLabel;
    MyDoubleSpinBox m_ySpin;

protected:
    // Adds the title and both rows to column. An edit moves item() (when there is one),
    // then marks the centre moved and calls edited().
    void addCentreRows(QBoxLayout *column, QObject *page, std::function<CSealBase *()> item,
                       std::function<void()> edited, const QString &title = QObject::tr("中心定位[mm]"));
    void loadCentre(const CSealBase &item);
    // Forgets any move; keeps item's centre as the one to go back to.
    void saveCentre(const CSealBase *item);
    bool centreMoved() const { return m_bCentMoved; }

    // The move a finishing page records. Taken before its first record: each record
    // reloads the pages.
    struct CentreMove
    {
        bool moved;
        QPointF from;
    };
    CentreMove centreMove() const { return {m_bCentMoved, m_initCentre}; }
    // Records the move back to move.from, when there was one.
    static void recordCentre(LabelGraphicsView *view, CSealBase *item, const CentreMove &move);

private:
    QPointF m_initCentre;
    bool m_bCentMoved = false;
};

// The rows of an item's frame: line width, width and height (mm).
struct FrameRows
{
    MyQLabel m_lineWidthLabel;
    MyDoubleSpinBox m_lineWidthSpin;
    MyQLabel m_widthLabel;
    MyDoubleSpinBox m_widthSpin;
    MyQLabel m_heightLabel;
    MyDoubleSpinBox m_heightSpin;
};

// The rows of the pattern lines across an item's emblem: the section title, their width
// (mm) and number, straight lines or curves.
struct EmblemLineRows
{
    PropertyTitle m_wenXianTitle;
    MyQLabel m_wenXianWidthLabel;
    MyDoubleSpinBox m_wenXianWidthSpin;
    MyQLabel m_wenXianNumLabel;
    MySpinBox m_wenXianNumSpin;
    QCheckBox m_zhiXianCheck;
};

#endif
