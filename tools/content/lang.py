"""Five-language texts.  Every list is in the game's order: ja, en, zhcn, zhtw, ko."""

LANGS = ("ja", "en", "zhcn", "zhtw", "ko")


def L(ja, en, zhcn, zhtw, ko):
    return [ja, en, zhcn, zhtw, ko]


# How a modifier and a noun join in each language ("Frost" + "Wolf").
JOIN = ("{a}{b}", "{a} {b}", "{a}{b}", "{a}{b}", "{a} {b}")


def join(*parts, sep=JOIN):
    """Joins per-language parts left to right, skipping empty ones."""
    out = []
    for i in range(5):
        words = [p[i] for p in parts if p[i]]
        text = words[0] if words else ""
        for w in words[1:]:
            text = sep[i].format(a=text, b=w)
        out.append(text)
    return out


def fmt(template, **parts):
    """Fills a five-language template with five-language parts."""
    return [template[i].format(**{k: v[i] for k, v in parts.items()}) for i in range(5)]


ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"]
