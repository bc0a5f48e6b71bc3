# A quicker clean build, for the demo preset (a first run builds from nothing):
# VEK_UNITY compiles the files of the client's targets in batches, so the Qt and JSON
# headers are parsed and their templates compiled once a batch, not once a file. Names
# in anonymous namespaces must therefore be unique within a target; the asan preset
# builds this way too, so CI catches a clash.
option(VEK_UNITY "Compile the client's files in batches (quicker clean build)" OFF)

function(vek_toplu_derleme hedef)
  if(VEK_UNITY)
    set_target_properties(${hedef} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 10)
  endif()
endfunction()
