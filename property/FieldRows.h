#ifndef FIELDROWS_H
#define FIELDROWS_H

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QObject>
#include <QSpinBox>

#include <functional>
#include <vector>

// The field boxes of a page: each loads through its own reader and sends the user's
// edits to its own handler. Loading runs no handler (the loading rules of pageloading.h).
class FieldRows
{
protected:
    // page is the connections' context; read is called only while loading.
    void bindField(QObject *page, QDoubleSpinBox &box, std::function<double()> read,
                   std::function<void(double)> edit);
    void bindField(QObject *page, QSpinBox &box, std::function<int()> read, std::function<void(int)> edit);
    // A check box: its clicks, not its programmatic changes.
    void bindField(QObject *page, QAbstractButton &box, std::function<bool()> read,
                   std::function<void(bool)> edit);
    // Every box from its reader, in the order they were bound.
    void loadFields() const;

private:
    template <class Box, class Signal, class Value>
    void bind(QObject *page, Box &box, Signal changed, std::function<Value()> read,
              std::function<void(Value)> edit);

    std::vector<std::function<void()>> m_loads;
};

#endif // FIELDROWS_H
