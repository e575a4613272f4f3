# SPDX-License-Identifier: GPL-3.0-or-later
# What check-spdx.sh and add-spdx.sh share: which files carry the licence
# line, and how each kind of file writes it. Source this file.

spdx_tag='SPDX-License-Identifier: GPL-3.0-or-later'
# The line may follow a shebang and an encoding line, or sit below a short
# heading; further down it is hard to find.
spdx_head_lines=5

# Prints, NUL-separated and relative to DIR, every source file under DIR:
# C++ sources and headers, CMake files, shell and Python scripts, and scripts
# without an extension that start with "#!". The word data and the fuzz
# corpora are data, not source. A git checkout lists its files that git does
# not ignore; any other tree is searched, leaving out build folders. Links
# are left to the files they point at.
spdx_source_files() {
  local dir=$1 file
  {
    if git -C "$dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
      git -C "$dir" ls-files -z --cached --others --exclude-standard
    else
      (cd "$dir" && find . \( -name .git -o -name 'build*' \) -prune -o -type f -print0 | sed -z 's|^\./||')
    fi
  } | while IFS= read -r -d '' file; do
    case $file in
      data/* | */corpus/*) continue ;;
    esac
    [ -f "$dir/$file" ] && [ ! -L "$dir/$file" ] || continue
    case ${file##*/} in
      CMakeLists.txt | *.cpp | *.h | *.cmake | *.sh | *.py) ;;
      *.*) continue ;;
      *) head -c 2 "$dir/$file" | grep -q '^#!' || continue ;;
    esac
    printf '%s\0' "$file"
  done
}

# The licence line as a comment in FILE's language.
spdx_comment_for() {
  case $1 in
    *.cpp | *.h) echo "// $spdx_tag" ;;
    *) echo "# $spdx_tag" ;;
  esac
}

spdx_has_line() {
  head -n "$spdx_head_lines" "$1" | grep -qF "$spdx_tag"
}
