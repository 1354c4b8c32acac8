// Renders the program's pixel-art icon at a larger size for the desktop's icon theme: each pixel
// of the drawing becomes a square block of pixels (nearest neighbour), so the enlarged icon stays
// as sharp as the drawing. Used by the build; usage: render_icon DRAWING SIZE TARGET.png
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

int Fail(const char* what, const char* argument)
{
    std::fprintf(stderr, "render_icon: %s: %s\n", what, argument);
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon DRAWING SIZE TARGET.png\n");
        return 2;
    }
    const QImage drawing(QString::fromLocal8Bit(argv[1]));
    if (drawing.isNull())
        return Fail("cannot read the drawing", argv[1]);
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
    // Only whole multiples give every pixel of the drawing a block of the same size.
    if (!isNumber || size <= 0 || drawing.width() != drawing.height() || size % drawing.width() != 0)
        return Fail("the size is no whole multiple of the square drawing's size", argv[2]);
    const QImage icon = drawing.convertToFormat(QImage::Format_ARGB32)
                            .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG"))
        return Fail("cannot write", argv[3]);
    return 0;
}
