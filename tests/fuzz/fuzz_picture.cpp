// Fuzz target: every way a picture enters an item. The bytes are decoded by content
// (from memory and from a file with a misleading name), then used as an emblem
// recoloured every way, as a picture item, as an ink texture and with the relief
// display; the item carrying it must write, read back and write again to the same bytes.
#include "fuzz/fuzzsupport.h"

#include "core/CIcon.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/SealFactory.h"
#include "core/sealbmp.h"
#include "core/sealimage.h"
#include "seals/CImageSeal.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

QString pictureFile()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        fuzzFault("no temporary folder");
    // Built-in emblems are BMP data under ".gif" names: the name must not decide.
    return dir.path() + QStringLiteral("/picture.gif");
}

QByteArray itemBytes(const CSealBase &seal)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(seal.iSealType);
    seal.serialize(out);
    return bytes;
}

std::unique_ptr<QGraphicsItem> readItem(const QByteArray &bytes)
{
    QDataStream in(bytes);
    qint32 tag = 0;
    in >> tag;
    std::unique_ptr<QGraphicsItem> item(createSeal(SEAL_TYPE(tag)));
    auto *seal = dynamic_cast<CSealBase *>(item.get());
    fuzzCheck(seal, "an item kind does not make an item");
    seal->deserialize(in, 3);
    fuzzCheck(in.status() == QDataStream::Ok && in.atEnd(), "an item with a picture does not read back");
    return item;
}

QImage pixels(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The picture is stored as PNG: the first save may store a decoded picture in another
// pixel format than it reads back in, but it keeps every pixel, and from then on saving
// and reading give the same bytes.
void checkItemRoundTrip(CSealBase &seal)
{
    const QByteArray first = itemBytes(seal);
    auto again = readItem(first);
    auto *read = static_cast<CSealBase *>(again.get());
    fuzzCheck(pixels(read->sealIcon.iconImage) == pixels(seal.sealIcon.iconImage),
              "a saved picture reads back other pixels");
    const QByteArray second = itemBytes(*read);
    if (second != first) {
        auto third = readItem(second);
        fuzzCheck(itemBytes(*static_cast<CSealBase *>(third.get())) == second,
                  "an item with a picture reads back other bytes");
    }
}

void recolourEveryWay(const QImage &picture, uint8_t flags)
{
    for (int way = 0; way < 8; ++way) {
        CIcon icon;
        icon.iconImage = picture;
        icon.setColorFromPen(way & 1);
        icon.setImageWhiteTran(way & 2);
        icon.setAntiColor(way & 4);
        icon.setColor(QColor(flags, 255 - flags, 40));
        const QImage *plain = icon.getImage(nullptr);
        fuzzCheck(plain, "recolouring gave no picture");
        if (!picture.isNull())
            fuzzCheck(plain->size() == picture.size(), "recolouring changed the picture size");
    }
}

} // namespace

int sealFuzzPicture(const uint8_t *data, size_t size)
{
    fuzzEnsureApplication();
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));

    const QImage fromMemory = loadSealImageData(bytes);
    const QString path = pictureFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            fuzzFault("cannot write the picture file");
    }
    const QImage fromFile = loadSealImage(path);
    fuzzCheck(fromFile.isNull() == fromMemory.isNull(), "file and memory decode disagree");
    fuzzCheck(fromFile.size() == fromMemory.size(), "file and memory decode other sizes");
    const QImage fromBmpReader = ReadBmp(path);
    fuzzCheck(fromBmpReader.size() == fromMemory.size(), "the picture-file reader decodes another size");
    if (fromMemory.isNull())
        return 0;

    recolourEveryWay(fromMemory, flags);

    // A round seal with the picture as its emblem, drawn plain, with its ink texture
    // and as relief. Its texts are emptied: the picture is what is under test.
    std::unique_ptr<QGraphicsItem> made(createSeal(ST_YUANG));
    auto *seal = static_cast<CSealBase *>(made.get());
    for (CWenZi *run : {seal->GetDiYiWenZiPtr(), seal->GetDiErWenZiPtr(), seal->GetDiSanWenZiPtr(),
                        seal->GetDiSiWenZiPtr()}) {
        if (run)
            run->strText.clear();
    }
    seal->sealIcon.LoadIconBmp(path);
    seal->SetStarIcon(false);
    seal->SetHasIcon(true);
    seal->SetYangSeal(!(flags & 1));
    seal->sealIcon.setAntiColor(flags & 2);
    seal->sealIcon.setColorFromPen(flags & 4);
    seal->SetNoice(flags & 8 ? 30 : 0);
    fuzzPaintItem(seal, 96);
    if (flags & 16) {
        seal->kuoZhanMap = fromMemory;
        seal->setKuoZhanYinNi(true);
        seal->createTmpKuoZhanBmp();
        seal->ResetImg();
        fuzzPaintItem(seal, 96);
    }
    checkItemRoundTrip(*seal);
    seal->bEmboss = true;
    seal->ResetImg();
    fuzzPaintItem(seal, 96);

    // The picture item.
    CImageSeal pictureItem;
    CIcon icon;
    icon.LoadIconBmp(path);
    pictureItem.SetSealIcon(icon);
    fuzzPaintItem(&pictureItem, 96);
    fuzzPaintItem(&pictureItem, 600);
    checkItemRoundTrip(pictureItem);
    return 0;
}
