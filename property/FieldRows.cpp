/*
 * Keeps one loader per box and connects the box's change signal to its edit handler. The public
 * overloads differ only in the signal they pick, and loadFields() later runs the loaders in turn.
 */
#include "property/FieldRows.h"

#include "property/pageloading.h"

#include <utility>

template <class Box, class Signal, class Value>
void FieldRows::bind(QObject *page, Box &box, Signal changed, std::function<Value()> read,
                     std::function<void(Value)> edit)
{
    // The box is captured by reference, so it must outlive every later loadFields() call.
    m_loads.push_back([&box, read = std::move(read)]() { setQuietly(box, read()); });
    // With page as context, Qt drops the connection when page is destroyed.
    QObject::connect(&box, changed, page, std::move(edit));
}

void FieldRows::bindField(QObject *page, QDoubleSpinBox &box, std::function<double()> read,
                          std::function<void(double)> edit)
{
    bind(page, box, qOverload<double>(&QDoubleSpinBox::valueChanged), std::move(read), std::move(edit));
}

void FieldRows::bindField(QObject *page, QSpinBox &box, std::function<int()> read, std::function<void(int)> edit)
{
    bind(page, box, qOverload<int>(&QSpinBox::valueChanged), std::move(read), std::move(edit));
}

void FieldRows::bindField(QObject *page, QAbstractButton &box, std::function<bool()> read,
                          std::function<void(bool)> edit)
{
    bind(page, box, &QAbstractButton::clicked, std::move(read), std::move(edit));
}

void FieldRows::loadFields() const
{
    for (const auto &load : m_loads)
        load();
}
