#ifndef CRECORDCTRL_H
#define CRECORDCTRL_H

#include <QList>
#include <QObject>

class CEditRecord;

// The edit history of one view: the records in order (owned) and the index of the last
// record in effect (-1: nothing to undo). Adding discards the records after that index.
class CRecordCtrl : public QObject
{
public:
    CRecordCtrl();
    ~CRecordCtrl() override;

    // Takes ownership; a null record is ignored.
    void Add(CEditRecord *record);
    bool EnableUndo() const;
    bool EnableRedo() const;
    bool Undo();
    bool Redo();
    // Destroys every record, the last one first.
    void Reset();

    int count() const { return lstRecord.size(); }
    int currentIndex() const { return iCurIndex; }
    CEditRecord *recordAt(int index) const { return lstRecord.value(index); }

private:
    Q_DISABLE_COPY(CRecordCtrl)
    // Destroys the records from the end of the list down to (not including) index keep.
    void dropAfter(int keep);

    QList<CEditRecord *> lstRecord;
    int iCurIndex;
};

#endif // CRECORDCTRL_H
