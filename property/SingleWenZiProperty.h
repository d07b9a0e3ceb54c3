#ifndef SINGLEWENZIPROPERTY_H
#define SINGLEWENZIPROPERTY_H

#include "core/CWenZi.h"
#include "property/PropertyBase.h"
#include "property/FieldRows.h"
#include "property/itempagerows.h"

#include <QFont>
#include <QFontComboBox>
#include <QSizeF>

// Page of the stand-alone text items (horizontal, ring and free slanted text): the
// item's centre and its text run 1 (font, text, box, character size, style, ring span
// or slant), written straight into the live item. Leaving records the run with the frame
// it sizes, then the centre when it was moved.
class SingleWenZiProperty : public PropertyBase, public CentreRows, public FieldRows
{
    Q_OBJECT
public:
    explicit SingleWenZiProperty(QWidget *parent = nullptr);

    void reFresh(CSealBase *seal);
    void OnSelected(CSealBase *seal);
    CWenZi *wenZi() const { return m_pWenZi; }
    // The base's text field, which shows and takes the run's text.
    MyTextEdit &textEdit() { return m_textEdit; }

public slots:
    void saveInitValue() override;
    bool bChangeProValue() override;
    void pageSheZhiFinish() override;
    void forgetElements() override;

    void OnChangeFont(QFont font);
    void OnChangeStr();

private:
    // What an edit did to the run: nothing (the value it held), a change, or a change
    // that leaves its placements stale.
    enum class RunEdit { Unchanged, Kept, Stale };

    void load(CSealBase *seal);
    // Whether the run (and with it the frame it sizes) differs from the snapshot.
    bool runChanged() const;
    // Turns the free slanted text item to angle. Slants typed one after the other turn the
    // diagonal the first of them found, so that the interim digits of "30" (3 degrees,
    // where the character height holds the short side) do not lengthen it; a frame changed
    // otherwise since gives its own diagonal.
    void turnSlant(int angle);
    // The box loads read(run); an edit goes in by write(run, value).
    template <class Box, class Read, class Write>
    void bindRun(Box &box, Read read, Write write);
    // After a run write: marks the placements stale where it says so, then the document.
    void runEdited(RunEdit edit);

    CWenZi *m_pWenZi;
    CWenZi m_initValue;
    // Frame and emblem box (mm) as the page became current; size and slant change them.
    QSizeF m_initKuangSize;
    QSizeF m_initIconSize;
    // The item and frame (mm) the last slant left, and the diagonal it turned.
    const CSealBase *m_slantItem = nullptr;
    QSizeF m_slantFrame;
    double m_slantDiagonal = 0;

public:
    PropertyTitle m_textTitle;
    MyQLabel m_fontLabel;
    QFontComboBox m_fontCombo;
    PropertyTitle m_sizeTitle;
    MyQLabel m_widthLabel;
    MyDoubleSpinBox m_widthSpin;
    MyQLabel m_heightLabel;
    MyDoubleSpinBox m_heightSpin;
    MyQLabel m_ziWidthLabel;
    MyDoubleSpinBox m_ziWidthSpin;
    MyQLabel m_ziHeightLabel;
    MyDoubleSpinBox m_ziHeightSpin;
    PropertyTitle m_moreTitle;
    MyQLabel m_penWidthLabel;
    MyDoubleSpinBox m_penWidthSpin;
    MyQLabel m_angleLabel;
    MySpinBox m_angleSpin;
    MyQLabel m_qinJLabel;
    MySpinBox m_qinJSpin;
    QCheckBox m_hollowCheck;
    QCheckBox m_xieTiCheck;
    QCheckBox m_xiPenCheck;
    QCheckBox m_artAtTopCheck;
    QCheckBox m_hengPaiCheck;
    QCheckBox m_letToRightCheck;
};

#endif
