# The Pavi output side in-process: a commit on a combination output page and the scaled range.
target_link_libraries(pavi_output_bench PRIVATE qxm_pavi_core qxm_abi)
