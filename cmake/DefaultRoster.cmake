# Writes the roster of a fresh installation into FOLDER: an empty class, no students and
# student messages off. A file that already exists is the teacher's and is left alone. The files
# names written are listed in KESTROVA_ROSTER_WRITTEN, for an install to record.
if(NOT FOLDER)
  message(FATAL_ERROR "FOLDER is not set")
endif()
file(MAKE_DIRECTORY "${FOLDER}")
set(KESTROVA_ROSTER_WRITTEN)

function(write_default name value)
  if(NOT EXISTS "${FOLDER}/${name}")
    string(ASCII 13 cr)
    file(WRITE "${FOLDER}/${name}" "${value}${cr}\n")
    set(KESTROVA_ROSTER_WRITTEN ${KESTROVA_ROSTER_WRITTEN} ${name} PARENT_SCOPE)
  endif()
endfunction()

write_default(ClassNameTXT.txt "")
write_default(StudentNumberTXT.txt "0")
write_default(MsgSwitch.txt "OFF")
foreach(slot RANGE 1 30)
  write_default(Student${slot}.txt "")
endforeach()
