#ifndef ITEMPAGE_H
#define ITEMPAGE_H

#include "core/CKuang.h"
#include "document/CEditDrawItemRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "property/FieldRows.h"
#include "property/PropertyBase.h"
#include "property/itempagerows.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>
#include <utility>

// Page of one drawing-item kind, written straight into the live item. Its column opens
// with the centre rows; each field row loads from the item and writes an edit into it.
// Leaving the page records the whole item back to the snapshot taken when the page became
// current, and, where the page records the centre apart, the centre move before or after.
template <class Item>
class ItemPage : public PropertyBase, public CentreRows, public FieldRows
{
public:
    // Where a visit's centre record stands beside the whole-item record. With None a move
    // is an edit of the item like any other and the whole-item record takes it back.
    enum class CentreRecord { None, First, Last };

    // The base refresh, then the item and the rows.
    void reFresh(CSealBase *seal)
    {
        PropertyBase::reFresh(seal);
        load(seal);
    }
    Item *item() const { return m_pItem; }

    void saveInitValue() override
    {
        saveCentre(m_pItem);
        m_bChanged = false;
        if (m_pItem)
            m_initValue = *m_pItem;
    }

    // A field edit or a centre move since the snapshot.
    bool hasUnrecordedEdit() override { return itemEdited() || centreMoved(); }

    void pageSheZhiFinish() override
    {
        // Each record reloads the pages; fix what is recorded before the first one.
        CMyMdiSubWindow *wnd = m_pWnd;
        Item *item = m_pItem;
        if (!wnd || !item)
            return;
        const bool changed = itemEdited();
        const CentreMove move = centreMove();
        LabelGraphicsView *view = wnd->getView();
        if (m_centreRecord == CentreRecord::First)
            recordCentre(view, item, move);
        if (changed)
            view->recordOperate(new CEditWholeSnapshot<Item>(view, item, m_initValue));
        if (m_centreRecord == CentreRecord::Last)
            recordCentre(view, item, move);
    }

    void forgetElements() override
    {
        PropertyBase::forgetElements();
        m_pItem = nullptr;
    }

protected:
    ItemPage(QWidget *parent, CentreRecord centreRecord, const QString &centreTitle = QObject::tr("中心定位[mm]"))
        : PropertyBase(parent)
        , m_column(new QVBoxLayout(this))
        , m_centreRecord(centreRecord)
    {
        const auto moved = [this]() {
            if (m_centreRecord == CentreRecord::None)
                edited();
            else
                docModified();
        };
        addCentreRows(m_column, this, [this]() -> CSealBase * { return m_pItem; }, moved, centreTitle);
    }

    // Whether the visit changed the item beyond its centre: by default any field edit.
    virtual bool itemEdited() const { return m_bChanged; }

    // A seal of the page's kind becomes the item and loads the rows; any other leaves the
    // page without an item and the controls as they were.
    void load(CSealBase *seal)
    {
        m_pItem = dynamic_cast<Item *>(seal);
        if (!m_pItem)
            return;
        loadCentre(*m_pItem);
        loadFields();
    }

    void addTitle(PropertyTitle &title, const QString &text)
    {
        addTitleRow(m_column, title, text);
    }

    // A caption and its box; the box shows read(item), an edit goes in by write(item, value).
    void addRow(MyQLabel &caption, const QString &text, QDoubleSpinBox &box,
                std::function<double(const Item &)> read, std::function<void(Item &, double)> write)
    {
        addCaptionRow(m_column, caption, text, box);
        bindItemField(box, std::move(read), std::move(write));
    }

    void addRow(MyQLabel &caption, const QString &text, QSpinBox &box, std::function<int(const Item &)> read,
                std::function<void(Item &, int)> write)
    {
        addCaptionRow(m_column, caption, text, box);
        bindItemField(box, std::move(read), std::move(write));
    }

    // Reads one field of the item's frame (mm).
    static std::function<double(const Item &)> frameField(double CKuang::*field)
    {
        return [field](const Item &item) { return item.mainKuang.*field; };
    }

    // A caption and its box for one field of the item's frame, written directly.
    void addFrameRow(MyQLabel &caption, const QString &text, QDoubleSpinBox &box, double CKuang::*field)
    {
        addRow(caption, text, box, frameField(field), [field](Item &item, double value) { item.mainKuang.*field = value; });
    }

    // A caption and its box that shows read (a field of the item or a reader) and whose
    // edits go in through setter, a member of the item.
    template <class Box, class Read, class Setter>
    void addSetterRow(MyQLabel &caption, const QString &text, Box &box, Read read, Setter setter)
    {
        using Value = decltype(box.value());
        addRow(
            caption, text, box,
            std::function<Value(const Item &)>([read](const Item &item) { return Value(std::invoke(read, item)); }),
            std::function<void(Item &, Value)>([setter](Item &item, Value value) { std::invoke(setter, item, value); }));
    }

    // The frame rows, each written directly into its field.
    void addFrameRows(FrameRows &rows, const QString &lineWidth, const QString &width, const QString &height)
    {
        addFrameRow(rows.m_lineWidthLabel, lineWidth, rows.m_lineWidthSpin, &CKuang::dLineWidth);
        addFrameRow(rows.m_widthLabel, width, rows.m_widthSpin, &CKuang::dWidth);
        addFrameRow(rows.m_heightLabel, height, rows.m_heightSpin, &CKuang::dHeight);
    }

    // The emblem's pattern-line rows, written through the emblem's setters.
    void addEmblemLineRows(EmblemLineRows &rows, const QString &title, const QString &width, const QString &count,
                           const QString &straight)
    {
        addTitle(rows.m_wenXianTitle, title);
        addRow(
            rows.m_wenXianWidthLabel, width, rows.m_wenXianWidthSpin,
            [](const Item &item) { return item.sealIcon.dWenXianWidth; },
            [](Item &item, double value) { item.sealIcon.setWenXianWidth(value); });
        addRow(
            rows.m_wenXianNumLabel, count, rows.m_wenXianNumSpin,
            [](const Item &item) { return item.sealIcon.iWenXianNum; },
            [](Item &item, int value) { item.sealIcon.setWenXianNum(value); });
        addCheck(
            rows.m_zhiXianCheck, straight, [](const Item &item) { return item.sealIcon.bWenXianZhiXian; },
            [](Item &item, bool checked) { item.sealIcon.setWenXianZhiXian(checked); });
    }

    // A check box on a row of its own; a click goes in by write(item, checked).
    void addCheck(QCheckBox &box, const QString &text, std::function<bool(const Item &)> read,
                  std::function<void(Item &, bool)> write)
    {
        addCheckRow(m_column, box, text);
        bindItemField(box, std::move(read), std::move(write));
    }

    // After a write into the item: the visit has an edit (marked first: the tool bar asks
    // for it while the document reports the change) and the document is modified.
    void edited()
    {
        m_bChanged = true;
        docModified();
    }

    QVBoxLayout *m_column;
    Item *m_pItem = nullptr;
    Item m_initValue;
    bool m_bChanged = false;

private:
    // The box loads from the item; an edit goes into the item and counts for the visit.
    template <class Box, class Value>
    void bindItemField(Box &box, std::function<Value(const Item &)> read, std::function<void(Item &, Value)> write)
    {
        bindField(
            this, box, std::function<Value()>([this, read]() { return read(*m_pItem); }),
            std::function<void(Value)>([this, write](Value value) {
                if (!m_pItem)
                    return;
                write(*m_pItem, value);
                edited();
            }));
    }

    CentreRecord m_centreRecord;
};

#endif // ITEMPAGE_H
