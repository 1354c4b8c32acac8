# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installed program as the desktop finds it: its desktop entry, metainfo and icons under one
application id, each accepted by the desktop's own validators; and the Debian package, built from
the source package as a distribution builds it, which Debian's checker accepts, names what it
needs, installs into an empty system root and starts; and the level of checked calls a compiler
that fortifies by itself gives, kept by the build."""
import configparser
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Desktop  # noqa: E402

WAY, SOURCE, BUILD, DRAWING, APP_ID, SCRATCH, VERSION = sys.argv[1:8]
TITLE = "Прогноз погоды"
ICON_SIZES = [32, 64, 128, 256]
HOMEPAGE_MISSING = re.compile(rf"W: {re.escape(APP_ID)}:[^:\s]*: url-homepage-missing")


# dpkg looks for the system's own programs (ldconfig, start-stop-daemon) on the PATH, and an
# ordinary user's PATH on Debian has no sbin folders.
SYSTEM_PATH = os.pathsep.join([os.environ.get("PATH", ""), "/usr/sbin", "/sbin"])


def run(*command, timeout=240, **options):
    done = subprocess.run(list(command), capture_output=True, text=True, timeout=timeout, **options)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(command)} ended with exit status {done.returncode}:\n"
                             f"{done.stdout[-20000:]}{done.stderr[-20000:]}")
    return done.stdout


def rgba(path, scale_percent=100):
    """The picture's pixels as RGBA bytes, enlarged by pixel replication if asked."""
    return subprocess.run(["convert", path, "-scale", f"{scale_percent}%", "-depth", "8", "rgba:-"],
                          check=True, capture_output=True).stdout


def same_pixels(a, b):
    """Equal RGBA pictures, where a fully transparent pixel's colour does not count."""
    if len(a) != len(b):
        return False
    for i in range(0, len(a), 4):
        if a[i + 3] == 0 and b[i + 3] == 0:
            continue
        if a[i:i + 4] != b[i:i + 4]:
            return False
    return True


class InstalledTree:
    """Checks on a tree laid out as under /usr, for a test case."""

    def __init__(self, test, prefix, documents):
        self.test, self.prefix, self.documents = test, prefix, documents

    def path(self, *parts):
        return os.path.join(self.prefix, *parts)

    def check(self):
        entry_path = self.path("share", "applications", APP_ID + ".desktop")
        metainfo_path = self.path("share", "metainfo", APP_ID + ".metainfo.xml")
        program = self.path("bin", "prognoz")
        self.test.assertTrue(os.access(program, os.X_OK), program)
        for document in ["man/man1/prognoz.1.gz", "man/ru/man1/prognoz.1.gz",
                         "doc/prognoz/PHOTO-LICENSE.md"] + self.documents:
            self.test.assertTrue(os.path.isfile(self.path("share", document)), self.path("share", document))

        result = subprocess.run(["desktop-file-validate", entry_path], capture_output=True, text=True)
        self.test.assertEqual((result.returncode, result.stdout), (0, ""), result.stderr)
        result = subprocess.run(["appstreamcli", "validate", "--no-net", metainfo_path],
                                capture_output=True, text=True)
        findings = [line for line in result.stdout.splitlines() if line.startswith(("E:", "W:"))]
        # The project has no home of its own yet, so the metainfo names no homepage. AppStream 1.0
        # (Debian 13) warns of that, and fails the validation for it: that warning alone is let
        # through. Debian 12's AppStream does not look for a homepage.
        homepage_missing = [line for line in findings if HOMEPAGE_MISSING.fullmatch(line)]
        findings = [line for line in findings if line not in homepage_missing]
        self.test.assertEqual((result.returncode == 0 or bool(homepage_missing), findings), (True, []),
                              result.stdout + result.stderr)

        entry = configparser.ConfigParser(interpolation=None, strict=True)
        entry.optionxform = str
        entry.read(entry_path, encoding="utf-8")
        fields = entry["Desktop Entry"]
        self.test.assertEqual(fields["Icon"], APP_ID)
        self.test.assertEqual(fields["Exec"].split()[0], os.path.basename(program))
        self.test.assertEqual(fields["Name[ru]"], TITLE)

        component = ElementTree.parse(metainfo_path).getroot()
        self.test.assertEqual(component.findtext("id"), APP_ID)
        # The release it announces is the project's version, the one the build was configured with.
        self.test.assertEqual(component.find("releases/release").get("version"), VERSION)
        self.test.assertEqual(component.findtext("launchable"), APP_ID + ".desktop")
        self.test.assertEqual(component.findtext("provides/binary"), os.path.basename(program))
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        self.test.assertIn(TITLE, [name.text for name in component.findall("name") if name.get(lang) == "ru"])

        drawing_size = int(run("identify", "-format", "%w", DRAWING))
        for size in ICON_SIZES:
            with self.test.subTest(icon=size):
                icon = self.path("share", "icons", "hicolor", f"{size}x{size}", "apps", APP_ID + ".png")
                self.test.assertEqual(run("identify", "-format", "%m %wx%h", icon), f"PNG {size}x{size}")
                self.test.assertTrue(same_pixels(rgba(icon), rgba(DRAWING, 100 * size // drawing_size)),
                                     f"{icon} is not the drawing enlarged pixel by pixel")
        return fields


class ScratchTest(unittest.TestCase):
    def setUp(self):
        shutil.rmtree(SCRATCH, ignore_errors=True)
        os.makedirs(SCRATCH)


class TreeTest(ScratchTest):
    def test_cmake_install_lays_out_a_desktop_application(self):
        run("cmake", "--install", BUILD, "--prefix", os.path.join(SCRATCH, "usr"))
        InstalledTree(self, os.path.join(SCRATCH, "usr"), []).check()


def debian_files(root):
    """The packaging as the repository has it (the developer's changes included), without what a
    build leaves there or anything git ignores."""
    return run("git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard",
               "debian").split("\0")[:-1]


def lintian_knows_policy(version):
    """Whether the running lintian knows this Debian Policy version: Debian 12's predates 4.7.2 and
    calls it newer than the current one."""
    with open("/usr/share/lintian/data/debian-policy/releases.json", encoding="utf-8") as releases:
        return f'"{version}' in releases.read()


# A distribution whose compiler or flags fortify at level 3 (Ubuntu's, Arch's): the build must
# keep their level and not define the macro a second time, which warnings as errors would refuse.
DISTRIBUTION_FLAGS = {"DEB_CPPFLAGS_SET": "-Wdate-time -Wp,-D_FORTIFY_SOURCE=3",
                      "DEB_CXXFLAGS_APPEND": "-Werror"}


class PackageTest(ScratchTest):
    def test_debian_package_builds_from_source_names_its_needs_installs_and_starts(self):
        # Built as a distribution builds it: the release tarball (made from the tree as it is) as
        # the upstream source, debian/ beside it, source and binary by dpkg-buildpackage, with
        # another distribution's flags and warnings as errors; the unit tests run inside.
        tarball = run(os.path.join(SOURCE, "tools", "release.sh"), SCRATCH).strip()
        os.rename(tarball, os.path.join(SCRATCH, f"prognoz_{VERSION}.orig.tar.xz"))
        run("tar", "-C", SCRATCH, "-xJf", os.path.join(SCRATCH, f"prognoz_{VERSION}.orig.tar.xz"))
        tree = os.path.join(SCRATCH, f"prognoz-{VERSION}")
        for name in debian_files(SOURCE):
            os.makedirs(os.path.dirname(os.path.join(tree, name)), exist_ok=True)
            shutil.copy2(os.path.join(SOURCE, name), os.path.join(tree, name), follow_symlinks=False)
        env = dict(os.environ, PATH=SYSTEM_PATH, **DISTRIBUTION_FLAGS)
        for variable in ["DEB_BUILD_OPTIONS", "DEB_BUILD_MAINT_OPTIONS", "CXXFLAGS", "CPPFLAGS", "LDFLAGS"]:
            env.pop(variable, None)
        build_log = run("dpkg-buildpackage", "-us", "-uc", "-j2", cwd=tree, env=env, timeout=3600)
        self.assertIn("-Wp,-D_FORTIFY_SOURCE=3", build_log)
        self.assertRegex(build_log, r"100% tests passed, 0 tests failed out of [1-9]")
        self.assertNotIn("-D_FORTIFY_SOURCE=2", build_log)

        packages = {name.split("_")[0]: name for name in os.listdir(SCRATCH) if name.endswith(".deb")}
        self.assertEqual(sorted(packages), ["prognoz", "prognoz-dbgsym"], packages)
        package = os.path.join(SCRATCH, packages["prognoz"])
        changes = [os.path.join(SCRATCH, name) for name in os.listdir(SCRATCH) if name.endswith(".changes")]
        self.assertEqual(len(changes), 1, changes)

        depends = run("dpkg-deb", "-f", package, "Depends")
        names = {alternative.split()[0] for alternative in depends.replace("|", ",").split(",")}
        for needed in ["libqt6widgets6", "libqt6gui6", "libjpeg62-turbo", "qt6-qpa-plugins"]:
            self.assertIn(needed, names, depends)
        # The program copes without Qt's own Russian texts, without the Wayland plugin, and fits its
        # texts in whatever sans face the system has (the unit tests try DejaVu alone).
        self.assertNotIn("qt6-translations-l10n", names, depends)
        self.assertNotIn("fonts-liberation2", names, depends)
        self.assertEqual(run("dpkg-deb", "-f", package, "Recommends").strip(),
                         "fonts-liberation2, qt6-translations-l10n, qt6-wayland")

        # Debian's checker, on the source package, the binary and the upload alike, finds no error,
        # nothing to warn of and nothing to inform of; its pedantic tags are shown, not judged.
        # Only a lintian older than the package's Standards-Version is told not to call it newer.
        with open(os.path.join(tree, "debian", "control"), encoding="utf-8") as control:
            standards = next(line.split(":", 1)[1].strip() for line in control
                             if line.startswith("Standards-Version:"))
        suppressed = [] if lintian_knows_policy(standards) else ["--suppress-tags", "newer-standards-version"]
        # Lintian's AppStream tag (Debian 13's lintian has it, 12's does not know it) only says
        # that appstreamcli found something, there the homepage the metainfo does not name: the
        # package's own metainfo goes through appstreamcli below (InstalledTree.check), where that
        # warning alone is let through.
        appstream_tag = "appstream-metadata-validation-failed"
        if subprocess.run(["lintian-explain-tags", appstream_tag], capture_output=True).returncode == 0:
            suppressed += ["--suppress-tags", appstream_tag]
        checked = subprocess.run(["lintian", "--display-info", "--pedantic", "--fail-on", "error,warning,info",
                                  *suppressed, changes[0]], capture_output=True, text=True, timeout=600)
        print(checked.stdout, file=sys.stderr)
        findings = [line for line in checked.stdout.splitlines() if line.startswith(("E:", "W:", "I:"))]
        self.assertEqual((checked.returncode, findings), (0, []), checked.stdout + checked.stderr)

        # Every dependency is there to be had on this Debian release, whether or not a prognoz is
        # installed here already (then apt would install nothing unless asked to install anew).
        simulated = run("apt-get", "install", "--simulate", "--reinstall", "--allow-downgrades",
                        "--no-install-recommends", package)
        self.assertIn("Inst prognoz", simulated)

        # A real installation by dpkg, into an empty system of its own.
        root = os.path.join(SCRATCH, "root")
        for folder in ["var/lib/dpkg/info", "var/lib/dpkg/updates"]:
            os.makedirs(os.path.join(root, folder))
        open(os.path.join(root, "var/lib/dpkg/status"), "w").close()
        run("dpkg", "--root", root, "--force-depends", "--force-not-root", "--install", package,
            env=dict(os.environ, PATH=SYSTEM_PATH))
        self.assertIn("ii  prognoz", run("dpkg", "--root", root, "--list", "prognoz"))
        entry = InstalledTree(self, os.path.join(root, "usr"),
                              ["doc/prognoz/copyright", "doc/prognoz/changelog.Debian.gz"]).check()

        with Desktop() as desktop:
            program = desktop.start(os.path.join(root, "usr", "bin", "prognoz"))
            window = desktop.wait_window(TITLE)
            wm_class = desktop.run("xprop", "-id", window, "WM_CLASS")
            program.check("its window's class is read")
        # The desktop matches the running window to its entry by the window's class.
        self.assertTrue(wm_class.strip().endswith(f'"{entry["StartupWMClass"]}"'), wm_class)


# A compiler that fortifies by itself, as some distributions build theirs: its specs define
# _FORTIFY_SOURCE=3 in an optimised compile unless the command line defines or undefines it. A
# build that then asks for level 2 lowers the level, with no warning to show it.
FORTIFYING_SPECS = ("*cpp_unique_options:\n"
                    "+ %{!O0:%{O*:%{!D_FORTIFY_SOURCE*:%{!U_FORTIFY_SOURCE*:-D_FORTIFY_SOURCE=3}}}}\n")


def fortify_level(arguments, probe):
    """The _FORTIFY_SOURCE level (None for none) the compiler and arguments compile probe at."""
    macros = run(*arguments, "-dM", "-E", probe)
    found = re.search(r"^#define _FORTIFY_SOURCE (\S+)$", macros, re.MULTILINE)
    return found and found.group(1)


def compile_flags(entry):
    """A compile command's compiler and flags, without its source and output; and its output."""
    arguments = shlex.split(entry["command"])
    at = arguments.index("-o")
    output = arguments[at + 1]
    del arguments[at:at + 2]
    return tuple(argument for argument in arguments if argument not in ("-c", entry["file"])), output


class FortifyingCompilerTest(ScratchTest):
    def test_release_build_keeps_the_level_a_self_fortifying_compiler_gives(self):
        specs = os.path.join(SCRATCH, "fortify.specs")
        with open(specs, "w", encoding="utf-8") as file:
            file.write(FORTIFYING_SPECS)
        compiler = os.path.join(SCRATCH, "g++-fortifying")
        with open(compiler, "w", encoding="utf-8") as file:
            file.write(f'#!/bin/sh\nexec g++ -specs={shlex.quote(specs)} "$@"\n')
        os.chmod(compiler, 0o755)
        probe = os.path.join(SCRATCH, "probe.cpp")
        with open(probe, "w", encoding="utf-8") as file:
            file.write("int main() { return 0; }\n")
        # The compiler does fortify by itself, and only where asked for nothing else.
        self.assertEqual(fortify_level([compiler, "-O2"], probe), "3")
        self.assertEqual(fortify_level([compiler, "-O2", "-D_FORTIFY_SOURCE=2"], probe), "2")

        build = os.path.join(SCRATCH, "build")
        env = {name: value for name, value in os.environ.items()
               if name not in ("CXXFLAGS", "CPPFLAGS", "LDFLAGS", "CXX")}
        run("cmake", "-S", SOURCE, "-B", build, f"-DCMAKE_CXX_COMPILER={compiler}",
            "-DCMAKE_BUILD_TYPE=Release", "-DPROGNOZ_BUILD_TESTS=OFF", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON",
            env=env)
        with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as file:
            commands = json.load(file)
        # Each set of flags the build compiles with once, named by an object compiled with it.
        flag_sets = {}
        for entry in commands:
            flag_sets.setdefault(*compile_flags(entry))
        self.assertTrue(flag_sets, "the build compiles nothing")
        for flags, source in sorted(flag_sets.items(), key=lambda item: item[1]):
            with self.subTest(compiled_like=source):
                self.assertEqual((flags[0], "-O3" in flags), (compiler, True), " ".join(flags))
                self.assertEqual(fortify_level(list(flags), probe), "3", " ".join(flags))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], {"tree": "TreeTest", "package": "PackageTest",
                                        "fortifying_compiler": "FortifyingCompilerTest"}[WAY]], verbosity=2)
