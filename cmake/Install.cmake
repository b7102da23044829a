# Installation: the programs, a desktop entry, an icon, the ".rel" file type and the guide, and a
# Debian package built with CPack (cpack -G DEB in the build folder).
include(GNUInstallDirs)
foreach(program talvex talvex-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
# Run by talvex-cli alone, for the subcommands that draw.
if(TARGET talvex-cli-dessin)
  install(TARGETS talvex-cli-dessin RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/talvex)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/talvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/talvex.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/talvex-releve.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# The user's guide and its pictures, made in the build tree by guide/; "Aide" › "Guide de
# l'utilisateur" finds them in share/talvex/guide beside the installed program.
if(TARGET guide)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/guide/html/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/talvex/guide COMPONENT guide)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Talvex <talvex@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Préparation des tirs de mines en carrière")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# qt6-translations-l10n: Qt's own dialogs in French.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation2, fonts-wine, shared-mime-info, desktop-file-utils, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
