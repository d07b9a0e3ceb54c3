#ifndef CLIANGZISEAL_H
#define CLIANGZISEAL_H

#include "seals/CXingMingSeal.h"

class QBrush;
class QPainter;

// Flat two-character name seal (kind 1): the name laid out straight in a 13 x 6 mm
// rectangle, held to two characters.
class CLiangZiSeal : public CXingMingSeal
{
public:
    // The name, or the sample text when it is empty.
    explicit CLiangZiSeal(QString text);
    explicit CLiangZiSeal(const CLiangZiSeal *source);

    // Takes the run and cuts its text to two UTF-16 code units.
    bool SetDiYiWenZi(const CWenZi &run) override;

protected:
    // Cuts a longer name to two code units, then lays it out straight.
    void drawDiYiWenZi(QPainter *painter, const QBrush *brush) override;
};

#endif // CLIANGZISEAL_H
