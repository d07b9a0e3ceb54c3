#ifndef ELEMENTPAGE_H
#define ELEMENTPAGE_H

#include "property/PropertyBase.h"
#include "property/pageloading.h"

#include "document/CEditElementRecords.h"
#include "document/CMyMdiSubWindow.h"
#include "document/LabelGraphicsView.h"

#include <functional>
#include <type_traits>
#include <vector>

// Base of the pages that edit one element of a seal in place: the live element (not
// owned), its copy as the visit began, and the visit's one whole-element record. The
// page's slots write through edit(), which does nothing while there is no element;
// showFields() loads the boxes its rows bound to the element's fields.
template <typename Element>
class ElementPage : public PropertyBase
{
public:
    explicit ElementPage(QWidget *parent)
        : PropertyBase(parent)
    {
    }

    void saveInitValue() override
    {
        if (m_element)
            m_snapshot = *m_element;
    }
    bool bChangeProValue() override { return m_element && !(*m_element == m_snapshot); }
    // Records the visit when it changed the element: a visit without an edit leaves no
    // step, so undo and redo with the page open reach the steps before it.
    void pageSheZhiFinish() override
    {
        if (!m_pWnd || !m_element || !bChangeProValue())
            return;
        LabelGraphicsView *view = m_pWnd->getView();
        view->recordOperate(new CEditWholeSnapshot<Element>(view, m_element, m_snapshot));
    }
    void forgetElements() override
    {
        PropertyBase::forgetElements();
        m_element = nullptr;
    }

    // Makes showFields() show field in box (a font box: the entry of that name). Page rows
    // given a field bind their control this way.
    template <typename Box, typename Field>
    void showsField(Box *box, Field Element::*field)
    {
        m_shownFields.push_back([box, field](const Element &element) {
            if constexpr (std::is_base_of_v<QFontComboBox, Box>)
                setQuietlyToFamily(*box, element.*field);
            else if constexpr (std::is_base_of_v<QComboBox, Box>)
                setQuietlyByText(*box, element.*field);
            else
                setQuietly(*box, element.*field);
        });
    }

protected:
    // Points the page at element (null: none) and takes its snapshot. True for an element.
    bool select(Element *element)
    {
        m_element = element;
        if (element)
            m_snapshot = *element;
        return element != nullptr;
    }

    // Writes value into a field of the live element (then runs the element's then(),
    // when given), or hands it to one of the element's setters; then reports the edit. A
    // field that already holds the value is no edit.
    template <typename Field, typename Value>
    void edit(Field Element::*field, Value value, void (Element::*then)() = nullptr)
    {
        if (!canEdit() || m_element->*field == Field(value))
            return;
        m_element->*field = Field(value);
        if (then)
            (m_element->*then)();
        edited();
    }
    template <typename Arg, typename Value>
    void edit(void (Element::*setter)(Arg), Value value)
    {
        if (!canEdit())
            return;
        (m_element->*setter)(value);
        edited();
    }

    // Loads every bound box from element without running the boxes' handlers.
    void showFields(const Element &element) const
    {
        for (const auto &show : m_shownFields)
            show(element);
    }

    virtual bool canEdit() const { return m_element != nullptr; }
    // After every write into the element.
    virtual void edited() { docModified(); }

    Element *m_element = nullptr;
    Element m_snapshot;

private:
    std::vector<std::function<void(const Element &)>> m_shownFields;
};

#endif // ELEMENTPAGE_H
