#!/usr/bin/env bash
# The manual page and README's options table say what --help says: every option of --help is in
# both, with the same sentence in the manual page.
set -euo pipefail
programme="$1" manuel="$2" readme="$3"
# The page as man shows it, on one line: roff's escapes and line breaks gone.
page=$(MANWIDTH=2000 man -l "$manuel" 2>/dev/null | col -b | tr -s ' \n' ' ')
echec=0
while IFS= read -r ligne; do
  options=$(sed -E 's/^ *(-h,)?(--[a-z-]+).*/\2/' <<<"$ligne")
  phrase=$(sed -E 's/^ *[^ ]+( [A-Z]+(:\{[^}]*\})?)?( Excludes: [^ ]+)? +//' <<<"$ligne")
  if ! grep -qF -- "$options" <<<"$page"; then
    echo "vashmire.6 lacks $options"
    echec=1
  elif [ -n "$phrase" ] && ! grep -qF -- "$phrase" <<<"$page"; then
    echo "vashmire.6 does not say, for $options: $phrase"
    echec=1
  fi
  case "$options" in --help | --version) continue ;; esac
  if ! grep -qF -- "| \`$options" "$readme"; then
    echo "README's options table lacks $options"
    echec=1
  fi
done < <("$programme" --help | sed -n '/^Options:/,$p' | tail -n +2 |
  # An option whose sentence stands on the next line (after "Excludes: ...") is joined to it.
  awk '/^  [- ]/ && !/^                              / {if (l) print l; l=$0; next} {l=l " " $0} END {print l}' |
  tr -s ' ')
exit $echec
