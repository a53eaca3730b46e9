"""A host that takes every connection and never answers, and an app package whose every hosted
service, the product analytics included, is that host."""

import hashlib
import json
import os
import shutil
import socket
import threading


class SilentHost:
    """Accepts connections on a local port, reads what arrives and never sends a byte back.
    Use as a context manager."""

    def __init__(self):
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(64)
        self.address = f"http://127.0.0.1:{self.listener.getsockname()[1]}"
        self.received = b""
        self.lock = threading.Lock()
        self.connections = []
        self.thread = threading.Thread(target=self.accept, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.listener.close()
        for connection in self.connections:
            connection.close()
        return False

    def accept(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            self.connections.append(connection)
            threading.Thread(target=self.read, args=(connection,), daemon=True).start()

    def read(self, connection):
        while True:
            try:
                data = connection.recv(65536)
            except OSError:
                return
            if not data:
                return
            with self.lock:
                self.received += data

    def requests_seen(self, path):
        """How many requests for the path (e.g. "/track") have arrived so far."""
        with self.lock:
            return self.received.count(f" {path} HTTP/".encode())


def package_served_by(binary, folder, host):
    """A copy of the app's package in folder whose hosted services and product analytics all
    point at the host: returns the executable and the arguments that start it so. The
    executable finds its package from its own folder, so it is copied (or linked) beside
    links to the package's files."""
    package = os.path.dirname(os.path.dirname(binary))
    resources = os.path.join(package, "share", "lunavendrel")
    own_bin = os.path.join(folder, "bin")
    own_resources = os.path.join(folder, "share", "lunavendrel")
    os.makedirs(own_bin, exist_ok=True)
    os.makedirs(own_resources, exist_ok=True)
    executable = os.path.join(own_bin, os.path.basename(binary))
    if not os.path.exists(executable):
        try:
            os.link(binary, executable)
        except OSError:
            shutil.copy2(binary, executable)
    for name in os.listdir(resources):
        target = os.path.join(own_resources, name)
        if name != "AnalyticsConfiguration.json" and not os.path.lexists(target):
            os.symlink(os.path.join(resources, name), target)
    with open(os.path.join(resources, "AnalyticsConfiguration.json")) as file:
        analytics = json.load(file)
    analytics["serverAddress"] = host.address
    with open(os.path.join(own_resources, "AnalyticsConfiguration.json"), "w") as file:
        json.dump(analytics, file)
    with open(os.path.join(resources, "ServicesConfiguration.json")) as file:
        services = json.load(file)
    for key in services:
        if key.endswith("Address"):
            services[key] = host.address
    services_file = os.path.join(folder, "services.json")
    with open(services_file, "w") as file:
        json.dump(services, file)
    return executable, ["--services-config", services_file]


def analytics_queue(data_dir, binary):
    """The product-analytics queue file of the package's project, in the data root."""
    package = os.path.dirname(os.path.dirname(binary))
    with open(os.path.join(package, "share", "lunavendrel", "AnalyticsConfiguration.json")) as file:
        token = json.load(file)["projectToken"]
    digest = hashlib.sha256(token.encode()).hexdigest()[:24]
    return os.path.join(data_dir, "Library", "Application Support", "Analytics", digest + ".sqlite")
