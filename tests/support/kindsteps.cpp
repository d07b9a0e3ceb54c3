/*
 * Records what a seal draws and takes the drawing apart by element. Each recorded primitive is
 * reduced to kind, device bounds, pen width and fill, which is what later comparisons look at. To
 * learn what one step adds, a copy of the seal gets its other elements switched off, is drawn, and
 * loses as many leading primitives as the bare frame draws; this needs the frame to come first in
 * the drawing. The elements asked for must be on beforehand, for example through
 * switchEveryStepOn, or the step counts as a failure. The texture count changes the seal it is
 * given, as it loads a texture into it.
 */
#include "support/kindsteps.h"

#include "core/CBianMa.h"
#include "core/CChenLine.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

QList<DrawnPrimitive> recordDrawing(CSealBase &seal)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawObject(&painter);
    painter.end();
    QList<DrawnPrimitive> drawn;
    for (const RecordedOp &op : device.ops()) {
        if (op.outline().isEmpty())
            continue;
        // A missing pen is stored as -1 because 0 is a real width in Qt, the cosmetic pen. A
        // missing brush becomes an invalid colour, which differs from any valid one.
        drawn.append({op.kind, op.deviceOutline().boundingRect(),
                      op.isStroked() ? op.pen.widthF() : -1.0,
                      op.isFilled() ? op.brush.color() : QColor()});
    }
    return drawn;
}

bool samePrimitive(const DrawnPrimitive &a, const DrawnPrimitive &b)
{
    // The rectangle is built from the two corner differences: left and top hold the shift, width
    // and height the change in size. Bounds 0..10 against 0.3..10.3 in x give left -0.3 and width
    // 0, so both stay below 0.5.
    const QRectF d(a.bounds.topLeft() - b.bounds.topLeft(),
                   a.bounds.bottomRight() - b.bounds.bottomRight());
    return a.kind == b.kind && a.pen == b.pen && a.fill == b.fill && std::abs(d.left()) < 0.5
           && std::abs(d.top()) < 0.5 && std::abs(d.width()) < 0.5 && std::abs(d.height()) < 0.5;
}

void switchEveryStepOn(CSealBase &seal)
{
    *seal.GetNeiKuangPtr() = CChenLine(0.3, 3);
    *seal.GetChenXianPtr() = CChenLine(0.2, 0.8);
    seal.GetSealBianMaPtr()->strText = QStringLiteral("1234567890123");
    CZhuanLun *band = seal.GetZhuanLunXianPtr();
    band->dLineWidth = 0.45;
    if (band->dWidth <= 0 || band->dHeight <= 0) {
        band->dWidth = 10;
        band->dHeight = 5;
    }
    CWenZi *runs[4] = {seal.GetDiYiWenZiPtr(), seal.GetDiErWenZiPtr(), seal.GetDiSanWenZiPtr(),
                       seal.GetDiSiWenZiPtr()};
    const char *marks[4] = {"甲", "乙", "丙", "丁"};
    for (int i = 0; i < 4; ++i) {
        if (!runs[i]->strText.isEmpty())
            continue;
        runs[i]->strText = QString::fromUtf8(marks[i]);
        runs[i]->bHuanPai = false;
        // The four runs get x offsets -6, -2, 2 and 6, so that equal glyph sizes still leave
        // different bounds.
        runs[i]->dXOffset = -6 + 4 * i;
        runs[i]->dYOffset = 3;
        // The text was changed directly, so placements made for the old text must not be used
        // again.
        runs[i]->bPtsValid = false;
    }
    seal.SetHasIcon(true);
    seal.SetStarIcon(true);
    seal.sealImg = QImage();
}

std::unique_ptr<CSealBase> sealWithOnlyStep(CSealBase &seal, SealDrawStep step)
{
    std::unique_ptr<CSealBase> only(CSealBase::Copy(&seal));
    // An element is switched off by a line width of 0 or an empty text. The work is done on a
    // copy, so the caller's seal keeps its elements for the next step.
    if (step != SealDrawStep::NeiKuang)
        only->GetNeiKuangPtr()->dLineWidth = 0;
    if (step != SealDrawStep::ChenXian)
        only->GetChenXianPtr()->dLineWidth = 0;
    if (step != SealDrawStep::BianMa)
        only->GetSealBianMaPtr()->strText.clear();
    if (step != SealDrawStep::ZhuanLun)
        only->GetZhuanLunXianPtr()->dLineWidth = 0;
    CWenZi *runs[4] = {only->GetDiYiWenZiPtr(), only->GetDiErWenZiPtr(),
                       only->GetDiSanWenZiPtr(), only->GetDiSiWenZiPtr()};
    for (int i = 0; i < 4; ++i) {
        // This relies on the four text steps having consecutive values: for the third text step
        // the difference is 2, and runs[2] keeps its text.
        if (int(step) != int(SealDrawStep::WenZi1) + i)
            runs[i]->strText.clear();
    }
    if (step != SealDrawStep::SealIcon)
        only->SetHasIcon(false);
    return only;
}

QList<DrawnPrimitive> drawingOfSteps(CSealBase &seal, std::initializer_list<SealDrawStep> order)
{
    const QList<DrawnPrimitive> frame = recordDrawing(*sealWithOnlyStep(seal, SealDrawStep::MainKuang));
    QList<DrawnPrimitive> expected;
    for (SealDrawStep step : order) {
        if (step == SealDrawStep::MainKuang) {
            expected += frame;
            continue;
        }
        const QList<DrawnPrimitive> alone = recordDrawing(*sealWithOnlyStep(seal, step));
        // The copy draws the frame too, so a step that adds something must record more primitives
        // than the frame alone.
        if (alone.size() <= frame.size()) {
            QTest::qFail(qPrintable(QStringLiteral("step %1 draws nothing").arg(int(step))),
                         __FILE__, __LINE__);
            return {};
        }
        // With 2 frame primitives and 5 in this copy, the last 3 belong to the step.
        expected += alone.mid(frame.size());
    }
    return expected;
}

QList<QLineF> linesDrawnWithPen(CSealBase &seal, double penWidth)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawObject(&painter);
    painter.end();
    QList<QLineF> lines;
    for (const RecordedOp &op : device.ops(RecordedOp::Line)) {
        if (op.isStroked() && std::abs(op.pen.widthF() - penWidth) < 1e-9)
            lines.append(op.transform.map(op.line));
    }
    return lines;
}

bool sameSegments(const QList<QLineF> &drawn, const QList<QLineF> &expected)
{
    const auto near = [](QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) < 0.5 && std::abs(a.y() - b.y()) < 0.5;
    };
    if (drawn.size() != expected.size())
        return false;
    QList<QLineF> left = drawn;
    for (const QLineF &e : expected) {
        const auto found = std::find_if(left.begin(), left.end(), [&](const QLineF &d) {
            return (near(d.p1(), e.p1()) && near(d.p2(), e.p2()))
                   || (near(d.p1(), e.p2()) && near(d.p2(), e.p1()));
        });
        if (found == left.end())
            return false;
        // A matched line is taken out, so one drawn line cannot stand for two equal expected ones;
        // duplicates have to occur equally often in both lists.
        left.erase(found);
    }
    return true;
}

int countTexturedPrimitives(CSealBase &seal)
{
    QTemporaryDir dir;
    QImage texture(16, 16, QImage::Format_RGB32);
    texture.fill(QColor(40, 40, 40));
    const QString path = dir.filePath(QStringLiteral("ink.png"));
    if (!texture.save(path)) {
        QTest::qFail("no ink texture written", __FILE__, __LINE__);
        return -1;
    }
    seal.loadKuoZhanMap(path);
    RecordingPaintDevice device;
    QPainter painter(&device);
    seal.DrawObject(&painter);
    painter.end();
    int painted = 0;
    for (const RecordedOp &op : device.ops()) {
        if (op.outline().isEmpty())
            continue;
        // A filled primitive is judged by its brush, even if it is stroked as well; the others are
        // judged by the brush inside their pen.
        const QBrush &used = op.isFilled() ? op.brush : op.pen.brush();
        if (used.style() != Qt::TexturePattern || used.textureImage().size() != QSize(16, 16)) {
            QTest::qFail(qPrintable(QStringLiteral("primitive %1 paints without the texture")
                                        .arg(painted)),
                         __FILE__, __LINE__);
            return -1;
        }
        ++painted;
    }
    return painted;
}
