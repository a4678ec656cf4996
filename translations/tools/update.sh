#!/bin/sh
# Brings the translation files up to date with the sources: lupdate collects
# the texts of the folders of each catalogue (catalogues.txt) into its
# Chinese and English .ts files, dropping texts that left the sources, and
# fill_zh.py writes the Chinese texts of zh_texts.py into the Chinese file.
# Headers are included with their folder (`ribbon/AboutDialog.h`): the
# include roots let lupdate find the namespaces the classes are declared in.
# Texts without a Chinese entry are listed and the script ends with status 1:
# add them to zh_texts.py and run it again.
set -e
cd "$(dirname "$0")/../.."
LUPDATE=${LUPDATE:-lupdate}
status=0
while read -r name folders; do
    case "$name" in '' | '#'*) continue ;; esac
    # shellcheck disable=SC2086 # the folders are separate arguments
    "$LUPDATE" -silent -locations none -no-obsolete -I . -I libs $folders \
        -ts "translations/${name}_zh.ts" "translations/${name}_en.ts"
    python3 translations/tools/fill_zh.py "translations/${name}_zh.ts" || status=1
done < translations/tools/catalogues.txt
exit $status
