#!/usr/bin/env bash
# Refreshes the translation catalogues from the sources: the application's texts (every folder but
# the updater) into language_<suffix>.ts, the updater's into update_<suffix>.ts. Existing
# translations are kept; texts that left the sources are kept as obsolete.
# The English catalogues translate only texts whose source is an id (such as "IDS_ABOUT");
# everything else stays unfinished there, so the source text shows.
#
# Afterwards the translations of phrases.txt are filled into texts that have none yet
# (fill-translations.py); what is still untranslated is listed per catalogue.
#
# usage: resources/translations/update-catalogues.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
lupdate="${LUPDATE:-}"
if [[ -z "$lupdate" ]]; then
    for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate || true)"; do
        [[ -n "$candidate" && -x "$candidate" ]] && { lupdate="$candidate"; break; }
    done
fi
[[ -n "$lupdate" ]] || { echo "lupdate not found (install qt6-l10n-tools)" >&2; exit 1; }

# suffix:language (the program's own suffixes, the catalogue's Qt language)
pairs=(ae:ar cn:zh_TW da:da du:nl en:en fr:fr de:de gr:el it:it jp:ja no:nb pr:pt ru:ru sp:es sw:sv tk:tr)

cd "$root"
app_dirs=()
for d in */; do
    d="${d%/}"
    case "$d" in
        updater|resources|tests|tools|scripts|build*) continue ;;
    esac
    app_dirs+=("$d")
done

refresh() {
for kind in language update; do
    catalogues=()
    for p in "${pairs[@]}"; do
        suffix="${p%%:*}" lang="${p#*:}"
        ts="resources/translations/${kind}_${suffix}.ts"
        if [[ ! -f "$ts" ]]; then
            printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s" sourcelanguage="en"></TS>\n' \
                "$lang" > "$ts"
        fi
        catalogues+=("$ts")
    done
    if [[ "$kind" == language ]]; then sources=("${app_dirs[@]}"); else sources=(updater); fi
    "$lupdate" -silent -locations none -I "$root" -recursive "${sources[@]}" -ts "${catalogues[@]}"
done
}

refresh
# Apply the translation table to new texts, then let lupdate write the files in its own layout.
if command -v python3 >/dev/null; then
    python3 "$here/fill-translations.py" | grep -v ' 0 untranslated$' || true
    refresh
fi
echo "Catalogues updated in resources/translations (app folders: ${app_dirs[*]})"
