#include "FittedChip.h"

#include "component/Create.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "settings/App.h"
#include "utils/FormatUtil.h"

namespace FittedChip {

platform::Node *make(platform::Node *parent, const QString &name, QString text, double maxWidth, double radius,
                     quint32 fillColor, quint32 borderColor, quint32 textColor, QString *shown)
{
    if (shown)
        *shown = text;
    platform::Node *chip = Create::text_field_background(parent, name, text, radius, fillColor, borderColor, textColor);
    if (!chip || chip->metaData.value(QStringLiteral("width")).toDouble() <= maxWidth)
        return chip;
    // Measured in the chip's own label, then drawn again around the cut text; the chip's
    // padding is 25 units beside its text.
    auto *label = dynamic_cast<platform::Label *>(chip->getChildByName(QStringLiteral("txt")));
    if (!label)
        return chip;
    FormatUtil::textLength(label, text, maxWidth - 25 * App::scale);
    const QString cut = label->text();
    parent->removeChild(chip);
    if (shown)
        *shown = cut;
    return Create::text_field_background(parent, name, cut, radius, fillColor, borderColor, textColor);
}

} // namespace FittedChip
