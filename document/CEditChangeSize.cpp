#include "document/CEditChangeSize.h"

#include "core/CSealBase.h"

#include <QDataStream>
#include <QIODevice>

namespace {
// The body layout the item list writes (list version 3).
constexpr short kBodyVersion = 3;

QByteArray bodyOf(const CSealBase *seal)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    seal->serialize(out);
    return bytes;
}
} // namespace

CEditChangeSize::CEditChangeSize(LabelGraphicsView *view, CSealBase *seal, QRectF box)
    : CEditRecord(view)
    , rect(box)
    , pSeal(seal)
{
    exchange();
    CEditRecord::Operate();
}

void CEditChangeSize::exchange()
{
    if (!pSeal)
        return;
    const QRectF previous = pSeal->GetSealRect();
    const QByteArray previousBody = bodyOf(pSeal);
    // The box first, through the seal's own resizing, so that the page learns of the new
    // bounds; then the kept body restores every value exactly.
    pSeal->SetCenterPt(rect.center() / 100.0);
    pSeal->SetSize(rect.width(), rect.height());
    if (!body.isEmpty()) {
        QDataStream in(body);
        pSeal->deserialize(in, kBodyVersion);
        if (in.status() != QDataStream::Ok)
            qWarning("Restoring the size of a seal read a damaged body");
    }
    pSeal->ResetImg();
    rect = previous;
    body = previousBody;
}

void CEditChangeSize::Operate()
{
    exchange();
    CEditRecord::Operate();
}
