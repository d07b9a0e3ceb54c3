/*
 * Stacks a property page out of caption and control pairs and ties two spin boxes to a seal's
 * centre. An edit in either box moves the seal, marks the centre as moved and then runs the page's
 * callback. loadCentre shows a seal's centre, saveCentre starts a new round by clearing the mark
 * and keeping the starting centre, and recordCentre turns a marked move into one edit record.
 */
#include "property/pagerows.h"

#include "core/CSealBase.h"
#include "document/CEditElementRecords.h"
#include "document/LabelGraphicsView.h"
#include "property/MyQLabel.h"
#include "property/PropertyTitle.h"
#include "property/itempagerows.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

QHBoxLayout *addPageRow(QVBoxLayout *column, QWidget *caption, QWidget *control)
{
    // Made without a parent; addLayout below hands the row to column, which then owns it.
    auto *row = new QHBoxLayout;
    if (caption)
        row->addWidget(caption);
    if (control)
        row->addWidget(control, 1);
    column->addLayout(row);
    return row;
}

void addPageSection(QVBoxLayout *column, PropertyTitle &title, const QString &text,
                    std::initializer_list<PageRow> rows)
{
    title.setTitle(text);
    column->addWidget(&title);
    for (const PageRow &row : rows) {
        // QLabel::setText is not virtual, so the cast is what reaches MyQLabel's own version.
        if (auto *spread = qobject_cast<MyQLabel *>(row.caption))
            spread->setText(row.text);
        else
            row.caption->setText(row.text);
        row.control->setObjectName(QString::fromLatin1(row.name));
        addPageRow(column, row.caption, row.control);
    }
}

void addPageChecks(QBoxLayout *layout, std::initializer_list<PageCheck> checks)
{
    for (const PageCheck &check : checks)
        layout->addWidget(check.box);
}

void addTextSection(QVBoxLayout *column, PropertyTitle &title, const QString &text,
                    const PageRow &font, QLineEdit &field)
{
    // Also catches a QFontComboBox, which is editable unless told otherwise.
    if (auto *families = qobject_cast<QComboBox *>(font.control))
        families->setEditable(false);
    addPageSection(column, title, text, {font});
    field.setFixedHeight(50);
    column->addWidget(&field);
}

void setCentreAxis(CSealBase &seal, bool horizontal, double value)
{
    // The other coordinate is read back and kept: from (3, 5), a horizontal 8 gives (8, 5).
    const QPointF centre = seal.GetCenterPt();
    seal.SetCenterPt(horizontal ? QPointF(value, centre.y()) : QPointF(centre.x(), value));
}

void CentreRows::addCentreRows(QBoxLayout *column, QObject *page, std::function<CSealBase *()> item,
                               std::function<void()> edited, const QString &title)
{
    m_centTitle.setTitle(title);
    column->addWidget(&m_centTitle);
    addCaptionRow(column, m_xLabel, QObject::tr("横向定位："), m_xSpin);
    addCaptionRow(column, m_yLabel, QObject::tr("纵向定位："), m_ySpin);
    // The seal is looked up at each edit, not when the rows are built, so the boxes follow a
    // changed selection; with no seal an edit does nothing.
    const auto move = [this, item, edited](bool horizontal, double value) {
        CSealBase *seal = item();
        if (!seal)
            return;
        setCentreAxis(*seal, horizontal, value);
        // Marked first: the tool bar asks for it while the document reports the change.
        m_bCentMoved = true;
        edited();
    };
    QObject::connect(&m_xSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), page,
                     [move](double x) { move(true, x); });
    QObject::connect(&m_ySpin, qOverload<double>(&QDoubleSpinBox::valueChanged), page,
                     [move](double y) { move(false, y); });
}

void CentreRows::loadCentre(const CSealBase &item)
{
    const QPointF centre = item.GetCenterPt();
    setQuietly(m_xSpin, centre.x());
    setQuietly(m_ySpin, centre.y());
}

void CentreRows::saveCentre(const CSealBase *item)
{
    // With no item the mark is still cleared, but the old starting centre stays.
    m_bCentMoved = false;
    if (item)
        m_initCentre = item->GetCenterPt();
}

void CentreRows::recordCentre(LabelGraphicsView *view, CSealBase *item, const CentreMove &move)
{
    if (move.moved)
        view->recordOperate(new CEditChangeSingleCenter(view, item, move.from));
}
