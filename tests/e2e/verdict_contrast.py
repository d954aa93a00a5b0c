"""The verdicts of the review panel's rows as drawn, read back from a screenshot: the pixels of a
row in its verdict's colour against the colour right behind them, which must keep the contrast
that text needs (4.5:1), on the shown row's highlight as on the other rows."""

from collections import Counter

# The verdicts' colours (frontend/board/review_panel_layout.cpp).
VERDICTS = {"best": (30, 110, 40), "inaccuracy": (140, 100, 0), "mistake": (190, 80, 0),
            "blunder": (180, 20, 20)}
LEAST_CONTRAST = 4.5
# The stems of letters drawn in a verdict's colour come out in it within this much per channel,
# smoothed or not; the mover's red disc lies farther from the blunder's colour.
STEM_TOLERANCE = 8
# How far around the text the backdrop is looked for: less than the chip that the rows draw the
# verdict on reaches beyond it.
BACKDROP_MARGIN = 2


def luminance(colour):
    """The relative luminance of an sRGB colour, 0 for black to 1 for white."""
    def linear(channel):
        value = channel / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = map(linear, colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def verdict_contrast(image, box, verdict):
    """(ratio, backdrop) for the text of the verdict's colour within box (left, top, right,
    bottom) of the image: the backdrop is the colour most of the other pixels show around the
    text, up to BACKDROP_MARGIN beyond it, and the ratio its contrast with the text's pixel that
    stands out from it most. None where no pixel in the box has the verdict's colour."""
    colour = VERDICTS[verdict]
    left, top, right, bottom = box
    stems = {(x, y) for y in range(top, bottom) for x in range(left, right)
             if all(abs(a - b) <= STEM_TOLERANCE for a, b in zip(image.pixel(x, y), colour))}
    if not stems:
        return None
    xs, ys = [x for x, _ in stems], [y for _, y in stems]
    around = Counter(image.pixel(x, y)
                     for y in range(min(ys) - BACKDROP_MARGIN, max(ys) + BACKDROP_MARGIN + 1)
                     for x in range(min(xs) - BACKDROP_MARGIN, max(xs) + BACKDROP_MARGIN + 1)
                     if (x, y) not in stems)
    backdrop = around.most_common(1)[0][0]
    return max(contrast(image.pixel(x, y), backdrop) for x, y in stems), backdrop


def low_contrast_rows(image, rows):
    """The rows, each (verdict, box), whose verdict is not drawn or reads below LEAST_CONTRAST,
    as "verdict: ratio on backdrop" (or "verdict: not drawn")."""
    faults = []
    for verdict, box in rows:
        found = verdict_contrast(image, box, verdict)
        if found is None:
            faults.append(f"{verdict}: not drawn")
        elif found[0] < LEAST_CONTRAST:
            faults.append(f"{verdict}: {found[0]:.2f}:1 on {found[1]}")
    return faults
