#ifndef CEDITRECORD_H
#define CEDITRECORD_H

#include <QObject>

class LabelGraphicsView;

// One undoable change of a page: a toggle between the state in effect and the state the
// record keeps. Operate() exchanges the two and refreshes the view. The view is not owned.
class CEditRecord : public QObject
{
public:
    explicit CEditRecord(LabelGraphicsView *view);
    ~CEditRecord() override;

    // Derived records exchange first, then call this refresh: page modified, selection
    // frame recomputed, OP_MODIFY emitted. Does nothing without a view.
    virtual void Operate();

    // Toggle back while in effect / forward while not; each answers whether it acted.
    bool Undo();
    bool Redo();

    LabelGraphicsView *pView;
    bool bDone;

protected:
    // Drops the cached rendering of the seal on the page (group members included) that
    // is the element or holds it by value, whether selected or not: an exchanged element
    // must not leave a stale noise picture behind. Nothing for an element of no seal on
    // the page.
    void dropCachedPicture(const void *element);

private:
    Q_DISABLE_COPY(CEditRecord)
};

#endif // CEDITRECORD_H
