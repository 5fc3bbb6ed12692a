# SPDX-License-Identifier: MIT

# Runs the rows of window_rows.txt on a real window, one check each. Source
# checks.sh and window_checks.sh first, then this, and define what the toolkit's side provides:
#   send_keys KEY...     presses the keys, as xdotool names them
#   type_text TEXT       types TEXT
#   click_at X Y BUTTON  presses and releases mouse button BUTTON (1 left,
#                        2 middle, 3 right) at X,Y on the client area
#   observe              prints, one a line: the focused control's name,
#                        the focused box's selection (all, none or part),
#                        the button as drawn (framed or plain), the upper
#                        and the lower box's texts ((empty) for none), the
#                        lower box's caret (in characters), whether it
#                        shows its text from the start (start or later),
#                        and the error box's message or none
# then call run_rows.

rows_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
description=$rows_folder/../../ui/form_next_year.json

# description_value PYTHON_EXPRESSION: a value of the form description,
# which is `d` in the expression.
description_value() {
  python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); print('"$1"')' \
    "$description"
}

# The names of the controls; window_checks.sh gives the window's caption.
control_names=$(description_value '" ".join(c["name"] for c in d["components"])')

# control_centre NAME: the centre of the control's designed place.
control_centre() {
  description_value "next(f'{p[\"Left\"] + p[\"Width\"] // 2} {p[\"Top\"] + p[\"Height\"] // 2}'
    for p in (c['properties'] for c in d['components'] if c['name'] == '$1'))"
}

# observe_as_expected EXPECTED...: observe's lines, with a dash where the
# expectation is one.
observe_as_expected() {
  local observed expected index=0
  mapfile -t observed < <(observe)
  for expected in "$@"; do
    if [[ $expected == - ]]; then echo -; else echo "${observed[index]-}"; fi
    index=$((index + 1))
  done
}

# Succeeds once no error box is up and a control of the window has the
# focus again.
back_in_the_window() {
  local observed
  mapfile -t observed < <(observe)
  [[ ${observed[7]-} == none && " $control_names " == *" ${observed[0]-} "* ]] &&
    echo back
}

# settles EXPECTED COMMAND...: as eventually, and the command still prints
# EXPECTED a moment later, so that a key handled late fails the row that
# expected it to do nothing.
settles() {
  eventually "$@" || return 1
  sleep 0.3
  eventually "$@"
}

do_token() {
  local verb=${1%%:*} argument=${1#*:} centre
  case $verb in
    type) type_text "$argument" ;;
    click | middleclick | rightclick)
      centre=$(control_centre "$argument")
      local button=1
      [[ $verb == middleclick ]] && button=2
      [[ $verb == rightclick ]] && button=3
      click_at ${centre% *} ${centre#* } "$button"
      ;;
    dismiss)
      send_keys Return
      eventually back back_in_the_window >/dev/null
      ;;
    *) send_keys "$1" ;;
  esac
}

run_rows() {
  local line rule input expected token
  while IFS= read -r line; do
    [[ -z $line || $line == \#* ]] && continue
    IFS='|' read -r rule input _ <<<"$line"
    set -f
    for token in $input; do do_token "$token"; done
    set +f
    # The expected columns, each without the blanks around it.
    mapfile -t expected < <(cut -d'|' -f3- <<<"$line" | tr '|' '\n' |
      sed -e 's/^ *//' -e 's/ *$//')
    rule=$(sed -e 's/ *$//' <<<"$rule")
    check "$rule" settles "$(printf '%s\n' "${expected[@]}")" \
      observe_as_expected "${expected[@]}"
  done <"$rows_folder/window_rows.txt"
}
