#ifndef PAGEROWS_H
#define PAGEROWS_H

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QObject>
#include <QSpinBox>
#include <QString>

#include <initializer_list>

class CSealBase;
class PropertyTitle;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// One row of an element page: the caption left of its control. Returns the row.
QHBoxLayout *addPageRow(QVBoxLayout *column, QWidget *caption, QWidget *control);

// The signal a page row's control reports an edit with.
inline auto changeSignal(QDoubleSpinBox *) { return &QDoubleSpinBox::valueChanged; }
inline auto changeSignal(QSpinBox *) { return &QSpinBox::valueChanged; }
inline auto changeSignal(QComboBox *) { return &QComboBox::currentIndexChanged; }
inline auto changeSignal(QFontComboBox *) { return &QFontComboBox::currentFontChanged; }

// A row of a section: the caption takes text (a MyQLabel spreads it), the control
// takes name as its object name and, given a page's slot, reports its edits to it.
struct PageRow
{
    PageRow(QLabel *caption, const QString &text, QWidget *control, const char *name)
        : caption(caption)
        , text(text)
        , control(control)
        , name(name)
    {
    }
    template <typename Box, typename Page, typename Value>
    PageRow(QLabel *caption, const QString &text, Box *box, const char *name, Page *page,
            void (Page::*slot)(Value))
        : PageRow(caption, text, box, name)
    {
        QObject::connect(box, changeSignal(box), page, slot);
    }
    // The same, and the page's loading shows the element's field in the control.
    template <typename Box, typename Page, typename Value, typename Element, typename Field>
    PageRow(QLabel *caption, const QString &text, Box *box, const char *name, Page *page,
            void (Page::*slot)(Value), Field Element::*field)
        : PageRow(caption, text, box, name, page, slot)
    {
        page->showsField(box, field);
    }

    QLabel *caption;
    QString text;
    QWidget *control;
    const char *name;
};

// Moves the seal's centre along one axis (horizontal: x) to value, millimetres.
void setCentreAxis(CSealBase &seal, bool horizontal, double value);

// A check box of a page: its text, its object name and the page's slot for its clicks;
// given a field, the page's loading shows it.
struct PageCheck
{
    template <typename Page>
    PageCheck(QCheckBox *box, const QString &text, const char *name, Page *page,
              void (Page::*slot)(bool))
        : box(box)
    {
        box->setText(text);
        box->setObjectName(QString::fromLatin1(name));
        QObject::connect(box, &QCheckBox::clicked, page, slot);
    }
    template <typename Page, typename Element>
    PageCheck(QCheckBox *box, const QString &text, const char *name, Page *page,
              void (Page::*slot)(bool), bool Element::*field)
        : PageCheck(box, text, name, page, slot)
    {
        page->showsField(box, field);
    }

    QCheckBox *box;
};

// Adds the check boxes to layout in the order given: one under the other in a column,
// side by side in a row.
void addPageChecks(QBoxLayout *layout, std::initializer_list<PageCheck> checks);

// A header with text and its rows under it, in the order given.
void addPageSection(QVBoxLayout *column, PropertyTitle &title, const QString &text,
                    std::initializer_list<PageRow> rows);
// The header of a text page over its font row (a fixed list of families) and its text
// field.
void addTextSection(QVBoxLayout *column, PropertyTitle &title, const QString &text,
                    const PageRow &font, QLineEdit &field);

#endif // PAGEROWS_H
